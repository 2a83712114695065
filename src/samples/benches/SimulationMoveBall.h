#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Player;
class PlayerEntityControl;

// A bench for batted balls: it hits a ball at a set power and angle, marks where the flight should come down, and
// places a fielder and a batter of the user's club beside it.
class SimulationMoveBall : public Component {
 public:
  static void Describe(TypeBuilder<SimulationMoveBall>& type);

  static inline Handle<SimulationMoveBall> Instance;

  // The launch velocity of a flight from `start` that ends at `final`. Its apex lies at half the distance, or
  // `maxHeightOffset` above the end when that is higher; `rangeOffset` lengthens the flight.
  static Vec3 findInitialVelocity(Vec3 start, Vec3 final, float maxHeightOffset, float rangeOffset);
  // Where a flight from `start` comes down to the height `finalHeightOffset`, moved on by `rangeOffset` along it.
  static Vec3 FindFinalPosition(Vec3 start, Vec3 velocity, float finalHeightOffset, float rangeOffset);
  // A ball of the plain kind under gravity.
  static Handle<Node> CreateBall(Vec3 position);

  void HitBall();
  void PutDef();
  void PutHiter();

  Handle<Node> startTF, endTF, endTF2, playerTF;
  Handle<PlayerEntityControl> defPlayer, hitterPlayer;
  float pow = 20;             // Units a second.
  float angleH = 30;          // Degrees up,
  float angleV = 0;           // and towards first base.
  float maxHeightOffset = 0;  // The height at which the landing is marked.
  float rangeOffset = 0;

 private:
  void OnCreated() override { Instance = this; }
  void OnStart() override;
  static Ref<Player> FirstEntryPlayer();
  static void SetSpeeds(PlayerEntityControl& figure);
};

// A camera that follows a ball from above, looking at it.
class CamFlowBallNLook : public Component {
 public:
  static void Describe(TypeBuilder<CamFlowBallNLook>& type);

  static inline Handle<CamFlowBallNLook> Instance;

  // Starts from the first place again.
  void SetTraking(Handle<Node> newTarget);

  Handle<Node> target, myTf;
  Vec3 basePosition{0};
  bool traking = false;
  float prog = 0;

 private:
  void OnCreated() override;
  void OnStart() override { basePosition = myTf->WorldPosition(); }
  void FixedUpdate() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
