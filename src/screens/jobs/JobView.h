#pragma once

#include "engine/scene/Component.h"
#include "town/field/HouseVal.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The widgets by which a row of the job list and the detail page both show a house and its job.
struct JobView {
  void ShowHouse(const HouseVal& house) const;
  void ShowProgress(const ArbeitPlayer& job) const;

  Handle<Image> imgHouse;
  Handle<Label> title, salery, termText;
  Handle<Node> gauge;
};

int WorkerCount(const HouseVal& house);
// Coins with their inline icon.
std::string PayText(const Cost& pay);
// Empty without a bonus.
std::string FanBonusLine();
// Starts, stops or collects the house's job, and marks the career modified if that did anything.
void RunJobStep(const Ref<HouseVal>& house, bool (HouseVal::*step)());

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
