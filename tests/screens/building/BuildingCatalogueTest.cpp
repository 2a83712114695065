#include <gtest/gtest.h>

#include "core/local/Localization.h"
#include "engine/scene/Node.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/text/Label.h"
#include "engine/text/layout/TextLayout.h"
#include "screens/building/UIBuildingSelectSlot.h"
#include "tests/support/TestGame.h"
#include "town/field/House.h"

namespace VellPackage::Tycoon {
namespace {

// A card's bonuses that wrapped would part a kind from its size ("Condition" above "+"), so every house's, at every
// grade and in both languages, must fit one line of the card as the catalogue lays it out.
TEST(BuildingCatalogueTest, EveryHousesBonusesFitOneLineOfItsCard) {
  test::BootGame("start");
  test::Play("career\nenter-town\ntap build\nwait 0.4");
  const std::vector<Handle<UIBuildingSelectSlot>> slots = Scenes::FindComponents<UIBuildingSelectSlot>();
  ASSERT_FALSE(slots.empty());
  const Label& shown = *slots.front()->effectText;
  const float width = shown.GetNode()->Size().x;
  ASSERT_GT(width, 0);

  for (const char* language : {"english", "korean"}) {
    Localization::SetLanguage(language);
    for (const House* house : House::list) {
      TextLayout layout;
      layout.Set(EffectsText(*house), {.font = shown.GetFont(), .size = shown.FontSize(), .rich = true});
      EXPECT_LE(layout.Measure().x, width) << house->id << " in " << language << ": " << EffectsText(*house);
    }
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon
