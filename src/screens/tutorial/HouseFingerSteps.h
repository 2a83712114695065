#pragma once

#include "screens/tutorial/FingerSteps.h"

// Tutorial steps that point inside a house, and the ones that dress the figures.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A finger over a target that is looked for as the step is enabled. It is shown only when there is one.
class TargetFingerStep : public FingerStep {
 public:
  static void Describe(TypeBuilder<TargetFingerStep>& type);
  void Next(EndCallback endCallback) final;

 protected:
  virtual Handle<Node> FindTarget() const = 0;
  // The camera through which the target is seen.
  virtual Handle<Camera> Viewer() const = 0;

  Handle<Node> target;

 private:
  void OnEnabled() override;
  void OnDisabled() override { isPrepared = false; }
  void LateUpdate() override;
  // The menu's step runner may call Next before this component has heard that it is enabled.
  void Prepare();

  bool isPrepared = false;
};

// Points at the first stand of the gift shop that holds a gift, or at the first empty one.
class SBTuaFingerToGiftSlot : public TargetFingerStep {
 public:
  static void Describe(TypeBuilder<SBTuaFingerToGiftSlot>& type);

  bool selectFilledSlot = false;

 private:
  Handle<Node> FindTarget() const override;
  Handle<Camera> Viewer() const override { return uiCam; }
};

// Points at the first piece of furniture of that row in the room.
class SBTuaFingerToInterior : public TargetFingerStep {
 public:
  static void Describe(TypeBuilder<SBTuaFingerToInterior>& type);

  std::string interiorName;

 private:
  Handle<Node> FindTarget() const override;
  Handle<Camera> Viewer() const override { return mainCam; }
};

// Dresses the figures: 0 in their own clothes, 1 in the club's uniform.
class SBTuaOutfitMode : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<SBTuaOutfitMode>& type);

  int mode = 0;

 private:
  void Act() override;
};

// Carries nothing and does nothing; a tutorial's author may mark a step with it.
class SBTuaChangeOutfitMode : public Component {
 public:
  static void Describe(TypeBuilder<SBTuaChangeOutfitMode>& type);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
