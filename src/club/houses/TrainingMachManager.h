#pragma once

#include "club/houses/Training.h"
#include "core/events/Observable.h"
#include "engine/scene/Component.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Keeps the machine models of a training house's scene in step with its saved layout.
class TrainingMachManager : public Component {
 public:
  static void Describe(TypeBuilder<TrainingMachManager>& type);

  static inline Handle<TrainingMachManager> Instance;
  // Raised after a machine was built or removed.
  static inline VellAction<> OnTrainingAreaChange;
  // The screens' machine-placing mode, and the place chosen in it.
  static inline ObservableBool isBuildMode;
  static inline int selectedPos = 0;

  static void BuildModeOff() { isBuildMode.SetValue(false); }

  // Without a layout every place is free.
  void Init(Ref<HouseTrainingInfo> trainingInfo);
  void UpdateModel();
  // The caller pays.
  void BuildNewMachine(int num, const std::string& machineId, int grade);
  void RemoveMachine(int num);
  // The model that stands on that place; empty when none does.
  Handle<Node> GetMachineObj(int index) const;

  // Each is also the marker that shows while its place is free.
  std::vector<Handle<Node>> machinePlace;
  Handle<Node> machineAnchor;
  std::vector<Handle<Node>> machinesObj;
  Ref<HouseTrainingInfo> info;

 protected:
  void OnCreated() override;

 private:
  void SetMachine(int place, const std::string& machineId, int grade, const std::string& sound);
  // Empty for a free place.
  Handle<Node> TemplateAt(int place) const;
  void UpdateModelAt(int place);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
