#pragma once

#include "core/fsm/InitSceneFromPM.h"

namespace engine {
class Material;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Adds the stadium that suits the match to the match scene, and puts the players on its field.
class LoadStadium : public InitSceneFromPM {
 public:
  void InitScene(Action callback) override;

 private:
  Routine FillField();

  Action _callback;
};

// Gives the match's camera the sky and the light of its stadium.
class StadiumWeather : public Component {
 public:
  static void Describe(TypeBuilder<StadiumWeather>& type);

  const Material* sky = nullptr;
  const Material* daylight = nullptr;

 protected:
  void OnCreated() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
