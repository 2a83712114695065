/*
 * Makes the stadium's types known to the reflection system, and adds the steps of a pitch to
 * SharedControlSB, whose class is declared elsewhere.
 */
#include "club/SharedControlSB.h"
#include "engine/reflect/TypeBuilder.h"
#include "match/stadium/BallController.h"
#include "match/stadium/LoadStadium.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "match/stadium/PlayerEntityControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

namespace {

// The rules that the at-bat's graph calls in the stadium.
void DescribeStadiumRules(TypeBuilder<SharedControlSB>& type) {
  using T = SharedControlSB;
  // A step that the graph is to call must be listed here as well as defined in SharedControlSB.
  type.Methods<&T::SetBallPointer, &T::AutoBallSpeedNType, &T::AutoAlignBallPoint, &T::StartAllPlayerIdle,
               &T::StartPitching, &T::BatterReady, &T::BatterSwing, &T::BatterMissSwing, &T::CatcherCatch>();
}

}  // namespace

void RegisterStadium() {
  // Extend adds to a type's description, while Register takes a whole type.
  Extend(DescribeStadiumRules);
  Register<LoadStadium>();
  Register<StadiumWeather>();
  Register<PlayballPlayerControl>();
  Register<PlayerEntityControl>();
  Register<PlayerBasePointer>();
  Register<BallController>();
  Register<BallMarker>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
