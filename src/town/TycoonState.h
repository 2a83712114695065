#pragma once

#include "core/events/Observable.h"
#include "core/model/ModelStable.h"
#include "town/field/HouseVal.h"

namespace VellPackage::Tycoon {

// What is selected in the town and which mode it is in. Never saved.
class TycoonState : public ModelStable<TycoonState> {
 public:
  void Init() override;
  virtual void UpdateHouseInfo(int /*tick*/, const Ref<HouseVal>& /*houseVal*/) {}
  virtual void CheckAndConsumeHouseEffect(int /*tick*/, const Ref<HouseVal>& /*houseVal*/) {}

  // The cell chosen for building or moving. Whoever changes it raises the event.
  HousePos selectedPos = HousePos::NoPosition();
  VellAction<> OnSelectHousePosChange;
  Ref<HouseVal> selectedHouse;
  const House* selectBuildHouse = nullptr;

  ObservableBool isBuildMode;
  // The living room is being furnished.
  ObservableBool isRoomInstallMode;
  bool isInInterior = false;
};

}  // namespace VellPackage::Tycoon
