#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "club/career/GameCoreState.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/PrefSoftBall.h"
#include "engine/storage/Disk.h"
#include "tests/drive/career/Career.h"
#include "tests/drive/scenes/FlowProbe.h"
#include "tests/support/TestGame.h"

namespace drive::Career {

using testing::ElementsAre;
using Rules = SharedControlSB;

// A disk that takes no write, as a full one; put it in place with Disk::Replace.
struct FullDisk : Disk {
  bool Write(const Path&, ByteView) override { return false; }
};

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
