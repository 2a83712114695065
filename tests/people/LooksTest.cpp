/*
 * Draws random looks and builds names from codes, then checks them against the item tables and the
 * language setting. Both tests boot the game before they touch a table or singleton. The first
 * works on fresh Appearance objects, the second changes one Character and the shared language in
 * place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/settings/PrefStandard.h"
#include "people/Character.h"
#include "tests/support/Forked.h"
#include "tests/support/TestGame.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

// Its tests share the game that the first of them boots, and leave it fit for the next.
const bool kLooksSharesGame = test::ShareGame("LooksTest");

TEST(LooksTest, EveryLookThatCanBeDrawnIsCompleteAndSuitsItsGender) {
  test::BootGame();
  std::set<std::string> drawn;
  for (int draw = 0; draw < 1000; ++draw) {
    const int gender = draw % 2;
    const Appearance look(gender);
    ASSERT_EQ(look.skinColor.a, 1);
    std::vector<const Item*> rows = {Item::Get<ItemFace>(look.face)};
    for (const ItemType kind : {ItemType::Hair, ItemType::Top, ItemType::Bottom, ItemType::Shoe}) {
      const Ref<ItemVal> piece = look.GetItemVal(kind);
      ASSERT_TRUE(ItemVal::IsValid(piece));
      ASSERT_EQ(piece->Const()->type, kind);
      ASSERT_EQ(piece->color.a, 1);
      rows.push_back(piece->Const());
    }
    for (const Item* row : rows) {
      // Gender is 0 or 1, so 1 - gender is the other one. A row with a third value suits both and
      // passes.
      ASSERT_NE(row->genderType, 1 - gender) << row->id;
      ASSERT_EQ(row->tier, 0) << row->id;
      drawn.insert(row->id);
    }
  }
  const auto expectAllDrawn = [&](const auto& rows) {
    // Works in both directions: a tier 0 row that never came up fails, and so does a higher row
    // that did.
    for (const Item* row : rows) EXPECT_EQ(drawn.contains(row->id), row->tier == 0) << row->id;
  };
  expectAllDrawn(Item::itemFace);
  expectAllDrawn(Item::itemHair);
  expectAllDrawn(Item::itemTop);
  expectAllDrawn(Item::itemBottom);
}

TEST(LooksTest, EveryNameCodeHasAKoreanAndALatinName) {
  test::BootGame();
  auto& language = const_cast<std::string&>(PrefStandard::Instance->language);
  Character someone;
  someone.appearance = MakeRef<Appearance>();
  for (const auto& [gender, firstNames] : {std::pair(0, 277), {1, 100}}) {
    someone.appearance->genderType = gender;
    for (int code = 0; code < firstNames; ++code) {
      someone.nameCode1 = code;
      // Wraps at 87, so code 87 pairs with 0 again; even the 100 codes of gender 1 reach all 87
      // second codes.
      someone.nameCode2 = code % 87;
      language = "english";
      EXPECT_THAT(someone.uName(), testing::MatchesRegex("[A-Z][a-z]+ [A-Z][a-z]+"));
      language = "korean";
      // Three or four syllables of three bytes.
      EXPECT_THAT(someone.uName().size(), testing::AnyOf(9u, 12u)) << code;
    }
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor
