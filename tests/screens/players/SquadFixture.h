#pragma once

#include <gtest/gtest.h>

#include "club/career/GameCoreState.h"
#include "people/TycoonStateAD.h"
#include "screens/players/PlayerSheets.h"
#include "tests/drive/career/Career.h"
#include "tests/support/TestGame.h"
#include "ui/menu/MenuManager.h"

namespace drive::Career {

// A club of ten in its town, with a salon.
class SquadFixture : public testing::Test {
 protected:
  void SetUp() override {
    test::BootGame("start");
    test::Play("career\nhouse hBeauty01 1 1\nenter-town");
  }

  static void ShrinkRosterTo(size_t size) { test::Play("retire " + std::to_string(Roster().size() - size)); }
};

}  // namespace drive::Career
