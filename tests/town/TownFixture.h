#pragma once

#include "core/fsm/FsmEntity.h"
#include "engine/fsm/StateMachine.h"
#include "tests/club/CareerFixture.h"
#include "town/view/FieldManager.h"

namespace drive::Career {

// A new career in its town of 3 by 3 cells, where the clubhouse stands at (0, 0) and the dormitory at (0, 1).
class TownFixture : public CareerFixture {
 protected:
  void SetUp() override {
    test::BootGame("start");
    test::Play("career\nenter-town");
  }

  static FieldManager& Town() { return *FieldManager::Instance; }

  static Ref<HouseVal> Build(const std::string& id, HousePos pos) {
    return Town().BuildHouse(id, pos, false) ? Field::Instance->houseDatas.back() : nullptr;
  }
};

}  // namespace drive::Career
