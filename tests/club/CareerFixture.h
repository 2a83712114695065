#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "club/career/GameCoreState.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/PrefSoftBall.h"
#include "tests/drive/career/Career.h"
#include "tests/drive/scenes/FlowProbe.h"
#include "tests/support/TestGame.h"

namespace drive::Career {

using testing::ElementsAre;
using Rules = SharedControlSB;

// A new career whose club is set up, in the empty scene.
class CareerFixture : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame();
    SetUpClub();
  }

  static UserData& Saved() { return *UserData::Instance; }
  static PlayState& Match() { return *PlayState::Instance; }
  static PrefSoftBall& Settings() { return *PrefSoftBall::Instance; }
};

}  // namespace drive::Career
