/*
 * Adds one of three stadium scenes to the running match, chosen by the type of game, then has the
 * players set up after a first short wait and calls the caller back after a second. A separate
 * component passes its sky and daylight to the main camera once it is created.
 */
#include "match/stadium/LoadStadium.h"

#include "club/SharedControlSB.h"
#include "club/match/PlayState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/templates/Scenes.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void LoadStadium::InitScene(Action callback) {
  const GameType type = PlayState::Instance->gameType;
  _callback = std::move(callback);
  // The event test comes first, so a type that passed both tests would still get stadium-01.
  Scenes::Load(IsEventMatch(type) ? "stadium-01" : IsPlayoff(type) ? "stadium-03" : "stadium-02", SceneMode::Additive);
  StartRoutine(FillField());
}

Routine LoadStadium::FillField() {
  constexpr float kSecondsToLoad = 0.01f, kSecondsToPlace = 0.5f;
  co_await WaitSeconds(kSecondsToLoad);
  SharedControlSB::SetPlayballPlayer();
  co_await WaitSeconds(kSecondsToPlace);
  // An empty callback is allowed and simply ends the routine.
  if (_callback) _callback();
}

void StadiumWeather::Describe(TypeBuilder<StadiumWeather>& type) {
  type.Base<Component>();
  type.Field<&StadiumWeather::sky>();
  type.OptionalFields<&StadiumWeather::daylight>();
}

void StadiumWeather::OnCreated() {
  Camera::Main()->sky = sky;
  Camera::Main()->daylight = daylight;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
