#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// One figure on the field. PlayballPlayerControl gives the orders, and the figure carries them out frame by frame.
// Its parent is its station, and bases count from 1 for first to 4 for home.
class PlayerEntityControl : public UpdatableBehaviour {
 public:
  enum class Move {
    Standing = 0,
    ToLanding = 1,
    UnderBall = 2,
    Chasing = 3,
    Catching = 10,
    Holding = 11,
    Done = 12,
    ToStation = 20,
    OutOfBox = 100,
    ToBase = 101,
    AtBase = 110,
    OffField = 111,
  };
  enum class RunDir { Standing, Forward, Back };

  // Attach points.
  static constexpr int kLeftHand = 0, kRightHand = 1, kGround = 2;

  // The animator's triggers.
  static constexpr std::string_view pitchingHash = "pitching", hSwingHash = "hit", hReadyHash = "hReady",
                                    hNoSwingHash = "noHit", hSwingFHash = "hitFailed";
  static constexpr std::string_view dIdle = "stop", dthrow = "throw", dupReady = "upReady", ddownReady = "downReady",
                                    dstandReady = "standReady", drun = "run", dget = "get", dslideGet = "slideGet";
  static constexpr std::string_view cCatchHash = "catch", cCatchRHash = "catchRight", cCatchLHash = "catchLeft",
                                    cCatchUHash = "catchUP", cCatchURHash = "catchUR", cCatchULHash = "catchUL",
                                    cCatchDHash = "catchDown", cCatchDLHash = "catchDL", cCatchDRHash = "catchDR";

  static void Describe(TypeBuilder<PlayerEntityControl>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  void SetSpeed(float unitsPerSecond);
  void HoldBat(Handle<Node> bat);
  void HoldBall(Handle<Node> ball, int hand);
  // Back on the station, as when he was placed.
  void ResetPosition();

  // Each callback is called once, by the clip's event at the release or the contact.
  void SetPitching(Action callback);
  void aniPitchingEvent();
  void SetBatterReady();
  void SetBatterSwing(Action callback);
  void aniHitEvent();
  void SetBatterMissSwing();
  void SetNoBatting();
  void SetCatcherCatch();

  void SetLoosening() { Pose("d-loosening"); }
  void SetDefIdle() { Pose("d-idle"); }
  void SetPitcherIdle() { Pose("p-idle"); }
  void SetCatcherIdle();
  void SetBatterIdle();
  void SetRunnerIdle() { Pose("runner-idle"); }
  void SetRunnerRun() { SetRunnerIdle(); }
  void SetRunDust(bool on);

  bool CheckCatchBall(Vec3 ball) const;
  // 3 for a high ball, 2 for one at the body, 1 for a low one in front and 0 for a low one behind.
  int CheckCatchBallType();
  void ImmediateTurn(Vec3 p);
  void Turn(Vec3 p, float dt);
  // Along the ground. Answers whether there is still some way to go.
  bool Run(Vec3 p, float dt);
  float SqrMagnitude(Vec3 p) const;

  // Orders for runners.
  void MoveZeroBase(Handle<Node> baseTF);
  void MoveBase(int baseNum, bool isDef);
  void MoveNextBase();
  void MovePrevBase();
  void MoveOutRunner();
  void StopBase();
  // Both turn the batter back, the first only when he is less than half way, and answer the base that he ends on.
  int ChoiceBasePlay();
  int OutBasePlay();
  bool IsGoingBack() const { return runDir == RunDir::Back; }

  // Orders for fielders.
  void MoveTargetCatch();
  void MoveBallCatch();
  void SetBallCatchRun();
  void OtherMyBall();
  void ReturnPositoin();

  float catchRange = 1.8f;       // Above the feet.
  float catchBodyRange = 0.75f;  // Around them.
  float speed = 0;
  float slidSpeed = 0;
  float angleSpeed = 500;  // Degrees a second.

  Move moveType = Move::Standing;
  RunDir runDir = RunDir::Standing;
  Handle<Node> target;
  int baseNumber = 0;      // The base that he holds or runs to; 5 once he has scored.
  bool isDefence = false;  // He covers that base.
  bool isBatter = false;
  Vec3 ballPos{0};

 protected:
  void OnCreated() override;

 private:
  void Pose(std::string_view state);
  void StartRunning(Move move, Handle<Node> goal);
  void Halt(Move move, std::string_view trigger);
  bool RunToTarget(float dt);
  bool IsBetweenBases() const;

  bool IsBallInReach();
  void RunToLanding(float dt);
  void ChaseBall(float dt);
  void CatchBall();
  void TakeBall();
  void HoldUpBall(float dt);
  void ReachBase();
  void DecideAtBase();

  Handle<Node> myTF;
  Handle<Animator> anim;
  Handle<Node> runDust;
  Handle<ParticleSystem> ps;
  float rCatchRang = 0, rCatchBodyRange = 0;  // The squares of the two reaches.
  float slidTime = 0;                         // Seconds since the catch.
  Action onPitchingEvent, onSwingEvent;
};

// Reports where the batter or a runner is to the scoreboard's little diamond.
class PlayerBasePointer : public UpdatableBehaviour {
 public:
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  int baseNumber = 0;              // Where he was placed; 0 is the batter.
  Vec2 offset{-0.018f, 12.9115f};  // The middle of the diamond.

 protected:
  void OnCreated() override { myTF = GetNode(); }

 private:
  Handle<Node> myTF;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
