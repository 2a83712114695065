#pragma once

#include "people/crowd/WalkingFigure.h"

namespace VellPackage::Tycoon::Adoptor {

// Someone who only passes along the street, and returns to the pool at its far end.
class StreetPeopleControl : public WalkingFigure {
 public:
  void MoveTo(Vec3 position) { WalkTo(position); }
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
};

}  // namespace VellPackage::Tycoon::Adoptor
