/*
 * Draws the ids of faces, hair, tops and bottoms at random from the item catalogue. Each getter
 * hands Draw its catalogue and its own pair of member lists, which are filled once and then
 * reused. The lists keep pointers to the catalogue's rows, so those rows must stay in place as
 * long as this object draws from them.
 */
#include "people/looks/AppearanceControlSB.h"

#include <limits>

#include "engine/base/numbers/Random.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// No int tier exceeds this, so faces and hair are never held back by their tier.
constexpr int kAnyTier = std::numeric_limits<int>::max();

template <class Row>
using Rows = std::vector<const Row*>;

template <class Row>
void FillWhenEmpty(Rows<Row>& candidates, const Rows<Row>& catalogue, int otherGenderOnly, int tier) {
  if (!candidates.empty()) return;
  for (const Row* row : catalogue) {
    // Leaves out just the rows reserved for the other gender, so a row for both lands in both
    // lists.
    if (row->genderType != otherGenderOnly && row->tier <= tier) candidates.push_back(row);
  }
}

template <class Row>
std::string Draw(const Rows<Row>& catalogue, Rows<Row>& male, Rows<Row>& female, int gender, int tier) {
  // Both lists are filled whichever gender is asked for, so the tier of a first call for one
  // gender shapes the other's list too.
  FillWhenEmpty(male, catalogue, Item::kFemaleOnly, tier);
  FillWhenEmpty(female, catalogue, Item::kMaleOnly, tier);
  const Rows<Row>& candidates = gender == Appearance::kMale ? male : female;
  // at() throws when no row has passed the filter.
  return candidates.at(Random::Range(0, static_cast<int>(candidates.size())))->id;
}

}  // namespace

std::string AppearanceControlSB::GetRandomFace(int gender) {
  return Draw(Item::itemFace, faceMale, faceFemale, gender, kAnyTier);
}

std::string AppearanceControlSB::GetRandomHair(int gender) {
  return Draw(Item::itemHair, hairMale, hairFemale, gender, kAnyTier);
}

std::string AppearanceControlSB::GetRandomTop(int gender, int tier) {
  return Draw(Item::itemTop, topMale, topFemale, gender, tier);
}

std::string AppearanceControlSB::GetRandomBottom(int gender, int tier) {
  return Draw(Item::itemBottom, bototmMale, bottomFemale, gender, tier);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
