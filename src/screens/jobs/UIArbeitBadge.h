#pragma once

#include "engine/scene/Component.h"
#include "town/field/HouseVal.h"

namespace engine {
class Label;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Shows the town bar's job button from the second league on, with the number of finished jobs.
class UIArbeitBadge : public Component {
 public:
  static void Describe(TypeBuilder<UIArbeitBadge>& type);

  void UpdateBuildActive();
  void UpdateArbeitActive(int tick);
  void UpdateBadge(int count);

  Handle<Node> arbeitBtnObj, badgeObj;
  Handle<Label> countText;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  std::vector<Ref<HouseVal>> arbeitHouseList;
};

// Marks the jobs as new until their tutorial is done.
class UIArbeitNewBadge : public Component {
 public:
  static void Describe(TypeBuilder<UIArbeitNewBadge>& type);

  Handle<Node> _newBadge;

 private:
  void OnEnabled() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
