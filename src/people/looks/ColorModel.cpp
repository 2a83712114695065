/*
 * Picks colours for skin and for named groups, by weight or by index, and checks that the data
 * behind them is sufficient. GetSkinColor and the group lookup by name alone both end in
 * GetRandomColor. ColorValue keeps just a group's name and asks the shared ColorModel for the
 * colour.
 */
#include "people/looks/ColorModel.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/DataRule.h"

namespace VellPackage::Tycoon::Adoptor {

void ColorModel::ColorEntity::Describe(TypeBuilder<ColorEntity>& type) {
  using T = ColorEntity;
  type.Fields<&T::color, &T::RandomMultiplyer, &T::ratioWeight>();
}

void ColorModel::ColorEntityGroup::Describe(TypeBuilder<ColorEntityGroup>& type) {
  type.Fields<&ColorEntityGroup::key, &ColorEntityGroup::colorEntity>();
}

void ColorModel::Describe(TypeBuilder<ColorModel>& type) {
  using T = ColorModel;
  type.Base<Model<ColorModel>>();
  type.Fields<&T::userFavotiteColor, &T::skinColor, &T::colorEntityGroup>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

// Walks the running sum of the weights until it reaches the drawn number. With weights 1 and 3 the
// total is 4; a draw of 2.5 passes the first entry (1) and stops at the second (4), which so wins
// about three times in four.
Color ColorModel::GetRandomColor(const std::vector<ColorEntity>& entries) const {
  float total = 0;
  for (const ColorEntity& entry : entries) total += entry.ratioWeight;
  const float drawn = Random::Range(0.f, total);
  float sum = 0;
  for (const ColorEntity& entry : entries) {
    sum += entry.ratioWeight;
    // The gradient gets a random draw of its own, so one entry can give many shades.
    if (sum >= drawn) return entry.color * entry.RandomMultiplyer.Evaluate(Random::Value());
  }
  // An empty list ends here, since the loop has nothing to return.
  return Color::White();
}

Color ColorModel::GetSkinColor() const { return GetRandomColor(skinColor); }

Color ColorModel::GetGroupColor(const std::string& groupName) const {
  const ColorEntityGroup* group = FindGroup(groupName);
  return group ? GetRandomColor(group->colorEntity) : Color::White();
}

Color ColorModel::GetGroupColor(const std::string& groupName, int index) const {
  const ColorEntityGroup* group = FindGroup(groupName);
  if (!group) return Color::White();
  // std::ssize is signed, so a negative index compares correctly. In a group of six, index 5 gives
  // the last entry, while 6 and -1 give the first.
  const bool inGroup = index >= 0 && index < std::ssize(group->colorEntity);
  return group->colorEntity.at(inGroup ? index : 0).color;
}

// With duplicate keys the first group wins. The pointer leads into colorEntityGroup and lasts only
// until that vector changes.
const ColorModel::ColorEntityGroup* ColorModel::FindGroup(const std::string& groupName) const {
  const auto found = std::ranges::find(colorEntityGroup, groupName, &ColorEntityGroup::key);
  return found == colorEntityGroup.end() ? nullptr : &*found;
}

void ColorModel::CheckData() const {
  constexpr int kFavouritesRead = 7;
  const struct {
    const char* key;
    int size;
  } kNeededGroups[] = {{"hair", 1}, {"teamColor", 2}, {"grade", 6}};
  CheckRule(std::ssize(userFavotiteColor) >= kFavouritesRead, "figures read the seventh favourite colour");
  CheckRule(!skinColor.empty(), "there is no skin colour");
  // The lookups stay silent about shortages: a missing group gives white and a high index the
  // first colour. This check is where such gaps in the data show up.
  for (const auto& [key, size] : kNeededGroups) {
    const ColorEntityGroup* group = FindGroup(key);
    CheckRule(group && std::ssize(group->colorEntity) >= size, Format("the group {0} needs {1} colours", key, size));
  }
}

void ColorValue::Describe(TypeBuilder<ColorValue>& type) {
  using T = ColorValue;
  type.Fields<&T::isColorChangable, &T::defaultColor>();
  type.Field<&T::randomColorGroup>().Names("colour group");
}

// Needs ColorModel::Instance to be set already.
Color ColorValue::GetRandomColor() const { return ColorModel::Instance->GetGroupColor(randomColorGroup); }

}  // namespace VellPackage::Tycoon::Adoptor
