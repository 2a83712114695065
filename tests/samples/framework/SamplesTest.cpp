/*
 * Presses the buttons of the sample screens and checks when the main menu answers, what the modal
 * says and how the flag store changes. The menus are reached through static Instance pointers, so
 * a test first waits with RunUntilMain, or plays a script, until its screen is there.
 */
#include <gtest/gtest.h>

#include "core/fsm/FsmEntity.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/text/Label.h"
#include "samples/framework/SampleMenus.h"
#include "samples/framework/SampleStores.h"
#include "tests/support/TestGame.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Sample {
namespace {

class SamplesTest : public testing::Test {
 protected:
  void SetUp() override { test::BootGame("samples"); }

  static SampleMenuMain& Main() { return *SampleMenuMain::Instance; }
  // Instance is tested before use because the menu may not exist yet in the first frames. The
  // return type must be void, since gtest's ASSERT macros return without a value.
  static void RunUntilMain(MenuLifeStep step) {
    ASSERT_TRUE(test::RunUntil([step] { return SampleMenuMain::Instance && Main().LifeStep() == step; }, 2));
  }
  // Presses every button of the main menu, and answers whether one of them had an effect.
  static bool PressAll() {
    Main().OnButtonModal();
    Main().OnButtonOption();
    Main().OnButtonNextScene();
    test::RunFrames(2);
    // Leaving the "main" state or an open modal counts as an effect. The modal's Instance may be
    // null if it was never opened, so it is tested first.
    return FsmEntity::ActiveStateName() != "main" || (SampleModalMenu::Instance && SampleModalMenu::Instance->IsOpen());
  }
};

TEST_F(SamplesTest, TheMainMenuAnswersOnlyWhileLive) {
  RunUntilMain(MenuLifeStep::Opening);
  EXPECT_FALSE(PressAll());
  RunUntilMain(MenuLifeStep::Live);
  Main().CloseMenu();
  // No frame runs between CloseMenu and this check, so the buttons are pressed while the menu is
  // still closing.
  ASSERT_EQ(Main().LifeStep(), MenuLifeStep::Closing);
  EXPECT_FALSE(PressAll());
}

TEST_F(SamplesTest, TheModalShowsItsContents) {
  RunUntilMain(MenuLifeStep::Live);
  Main().OnButtonModal();
  const SampleModalMenu& modal = *SampleModalMenu::Instance;
  EXPECT_EQ(modal.messageText->Text(), "Sample modal contents.");
  EXPECT_EQ(modal.yesText->Text(), "Yes");
  EXPECT_EQ(modal.noText->Text(), "No");
  EXPECT_EQ(modal.subText->Text(), "Cancel");
}

// A flag of value 0 is never stored, so the first add leaves no flag, and the name counts the stored ones.
TEST_F(SamplesTest, TheSampleStoreNamesFlagsByTheirCount) {
  test::Play("wait 0.5\ntap panels\ntap \"Flags\"");
  const Handle<SampleMenuFlagWallet> store = Scenes::FindComponent<SampleMenuFlagWallet>();
  ASSERT_TRUE(store);
  // The texts below start from an empty store, hence one removal beforehand.
  store->OnButtonRemoveFlag();
  const auto flags = [&store] {
    std::string text;
    for (const FlagEntity& flag : store->FlagArray()) text += flag.key + "=" + std::to_string(flag.value) + " ";
    return text;
  };
  // With f-0 stored, the third add makes f-1. Once f-0 is removed, one flag is left, so the next
  // add is named f-1 again and raises that flag from 2 to 3 instead of storing a second one. The
  // last step removes from an empty store and must change nothing.
  const struct {
    void (SampleMenuFlagWallet::*press)();
    std::string after;
  } steps[] = {
      {&SampleMenuFlagWallet::OnButtonAddFlag, ""},
      {&SampleMenuFlagWallet::OnButtonAddFlag, "f-0=1 "},
      {&SampleMenuFlagWallet::OnButtonAddFlag, "f-0=1 f-1=2 "},
      {&SampleMenuFlagWallet::OnButtonRemoveFlag, "f-1=2 "},
      {&SampleMenuFlagWallet::OnButtonAddFlag, "f-1=3 "},
      {&SampleMenuFlagWallet::OnButtonRemoveFlag, ""},
      {&SampleMenuFlagWallet::OnButtonRemoveFlag, ""},
  };
  for (const auto& [press, after] : steps) {
    ((*store).*press)();
    EXPECT_EQ(flags(), after);
  }
}

}  // namespace
}  // namespace VellPackage::Sample
