#include "engine/reflect/TypeBuilder.h"
#include "match/stadium/BallController.h"
#include "match/stadium/LoadStadium.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "match/stadium/PlayerEntityControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterStadium() {
  Register<LoadStadium>();
  Register<StadiumWeather>();
  Register<PlayballPlayerControl>();
  Register<PlayerEntityControl>();
  Register<PlayerBasePointer>();
  Register<BallController>();
  Register<BallMarker>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
