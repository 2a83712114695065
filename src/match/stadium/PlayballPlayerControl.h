#pragma once

#include "club/roster/PlayerTypes.h"
#include "core/frame/UpdatableBehaviour.h"
#include "engine/tween/Tween.h"
#include "match/broadcast/AtBatDecision.h"

namespace VellPackage::Tycoon::Adoptor {
class Appearance;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class BallController;
class Player;
class PlayerEntityControl;

// Runs the at-bat that the user plays in the stadium. Home plate is the origin, +z is centre field and +x the side of
// first base. The bodies lie in one source file for each topic below.
class PlayballPlayerControl : public UpdatableBehaviour, public AtBatDecision {
 public:
  using Figure = Handle<PlayerEntityControl>;

  static void Describe(TypeBuilder<PlayballPlayerControl>& type);
  PlayballPlayerControl() { onUpdate = false; }

  static inline Handle<PlayballPlayerControl> Instance;

  // Placing, a figure at a time. It ends with "LOAD_COMPLETE".
  void PutAllPlayer();
  // Repeats that event for a flow that came too late to hear it.
  static void ReportIfPlaced();
  void PutPitcher();
  void PutCatcher();
  void PutBatter();
  Routine DoPutAllPlayer();
  Routine DoPutDef();
  Routine DoPutAtt();
  // Everybody back to his place for the next pitch.
  void AllPlayIdle();
  // The catcher would block the batter's view.
  void CheckMyAtt();
  static Handle<Node> CreateBat(const Appearance& app);
  static Handle<Node> CreateBall(const Appearance& app);
  Handle<Node> CreateBallTrail(const Appearance& app);

  // Pitching. Aim points are world units from the centre of the strike zone.
  void AutoBallSpeedNType();
  void AutoAlignBallPoint();
  void AlignBallPoint(float x, float y);
  // Aims against the break, so that the ball ends at that point.
  void AlignChangeBallPoint(float x, float y);
  // Starts the break; a `delta` of 0 draws its size.
  void MoveBallPoint(float speed, PlayerSpecialist kind, float delta);
  void SetBallQuality(float quality);
  float GetStrikeWidth() const;
  float GetStrikeHeight() const;
  // How far from the zone's centre the pitch ends, in zone widths up to 1.
  float GetRoundBallEnd() const;
  void PitchingPlay();
  void PitchingBall();

  // Batting. The computer's batter answers the flow with "SWING", "NOSWING" or "NOHIT".
  void AutoSwing();
  int GetHitRate(float quality) const;
  void BatterReady();
  // At that point of the canvas.
  void BatterSwing(float x = 0, float y = 0);
  void SetBatterMissSwing();
  void BatterNoSwing();
  void BallCatcherCatch();
  void CatcherEndPlay();
  bool CheckStrike() const;
  // The cell of the zone where the catcher expects the pitch: rows from the top, columns towards +x.
  int GetTypeBallCatch() const;
  void BatterHitEvent();
  bool CheckBatNBall() const;
  static float HitPow(int running);
  // Where a ball in free flight comes down to that height.
  static Vec3 FindFinalPosition(Vec3 startPosition, Vec3 velocity, float finalHeightOffset, float rangeOffset);

  // Fielding. A `position` is the name of a fielder's station.
  void BallUPDefPlay();
  // An index into defPlayers, or its size for the pitcher.
  int GetCatchPlayerNumber(Vec3 targetPos) const;
  void RunnerNextBase();
  void BallDownPlay();
  void CallMyBall();
  void BallHomeRun();
  void BallFoul();
  void BallCatchPlay(const std::string& position);
  static int GetHitType(const std::string& position);
  int GetOutType(const std::string& position) const;
  // The share of the way to that base that is still to go.
  float GetPercentBaseRun(int baseNum, Vec3 pos) const;

  // Empty between pitches.
  Handle<BallController> Ball() const;

  // A figure replaces the children of its anchor, so anchors must not be nested.
  Handle<Node> pitcherAnchor, catcherAnchor;
  Handle<Node> homeDefAnchor, homeAttAnchor;
  std::vector<Handle<Node>> defPosAnchor;   // Named 1B, 2B, 3B, SS, LF, CF and RF.
  std::vector<Handle<Node>> defbaseAnchor;  // First to home, for fielders.
  std::vector<Handle<Node>> attPosAnchor;   // The batter's box, and his first step out of it.
  std::vector<Handle<Node>> attbaseAnchor;  // First to home for runners, then the way off the field.
  Handle<Node> szLT, szRB;                  // The strike zone's corners as the batter sees them.
  Handle<Node> ballZone;                    // The aim point.
  Handle<Node> ballEnd;                     // Its child, which the break moves.
  Handle<Node> ballCatch;                   // Points where the ball was hit.
  Handle<Node> ballFalls;                   // Where it will land.
  float runningDFSpeed = 6;
  float defenDFSpeed = 2.5f;
  float rangeOffset = 0;
  float heightOffset = 0;
  float timeDelay = 0.05f;

  Figure pPlayer, hPlayer, cPlayer;
  std::vector<Figure> defPlayers;
  std::vector<Figure> runPlayers;
  std::vector<Figure> currentDefPlayer;

  Handle<Node> ballObj;
  PlayerSpecialist ballType = PlayerSpecialist::P_fa;
  float ballSpeed = 0;
  float changeValue = 0;  // The size of the user's break.
  float ballQuality = 0;
  float division = 0;
  Vec2 batanchoredPosition{0}, ballanchoredPosition{0};
  bool isSwing = false;

  int catchPlayerNumber = 0;
  bool isFalls = false;      // The batted ball has touched the field.
  bool isCatchBall = false;  // The play is over.
  bool isMyBall = false;     // A fielder has called the ball.

 protected:
  void OnCreated() override;

 private:
  struct Gear {
    bool helmet = false, glove = false, protector = false;
  };

  void StopPlacing() { placing_.Stop(); }
  static Figure PutFigure(Handle<Node> anchor, const Player& player, Gear gear, bool isBatting);
  Figure PutFielder(Handle<Node> anchor, const Player& player, float agilityShare);
  Figure PutRunner(Handle<Node> anchor, const Player& player, Gear gear, int base);
  void GiveBat();
  void DestroyBall();

  // Degrees up, and towards first base.
  Vec2 LaunchAngles() const;

  // The fielders and the pitcher.
  std::vector<Figure> Defenders() const;
  void CoverBases();
  void RunnerPrevBase();
  void EndPlay();
  void EndOutOfReach(int result);

  RoutineHandle placing_;
  Tween breaking_;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
