/*
 * Draws a person's look at random and gives access to the worn pieces by slot number or by kind.
 * Two tables of member pointers translate these numbers. They agree from 0 to 5 and differ from 6
 * on, so a caller has to know which numbering it holds.
 */
#include "people/looks/Appearance.h"

#include "engine/reflect/TypeBuilder.h"
#include "people/looks/AppearanceControl.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

using Slot = Ref<ItemVal> Appearance::*;

constexpr int kPlainTier = 0;

// Each slot appears exactly once, so GetMagnitudeEffect, which walks this table, counts no slot
// twice.
constexpr Slot kSlotsByNumber[] = {
    &Appearance::helmet, &Appearance::bat,    &Appearance::ball,    &Appearance::glove,
    &Appearance::top,    &Appearance::bottom, &Appearance::acc01,   &Appearance::acc02,
    &Appearance::hair,   &Appearance::shoe,   &Appearance::uniform,
};

// In the order of ItemType, from Helmet to Accessory.
constexpr Slot kSlotsByKind[] = {
    &Appearance::helmet, &Appearance::bat,     &Appearance::ball, &Appearance::glove, &Appearance::top,
    &Appearance::bottom, &Appearance::uniform, &Appearance::hair, &Appearance::shoe,  &Appearance::acc01,
};

}  // namespace

void Appearance::Describe(TypeBuilder<Appearance>& type) {
  using T = Appearance;
  type.Fields<&T::genderType, &T::face, &T::skinColor>();
  type.OptionalFields<&T::helmet, &T::bat, &T::ball, &T::glove, &T::top, &T::bottom, &T::uniform, &T::hair, &T::shoe,
                      &T::acc01, &T::acc02>();
}

Appearance::Appearance(int gender) : genderType(gender), skinColor(ColorModel::Instance->GetSkinColor()) {
  AppearanceControl& generator = *AppearanceControl::Instance;
  const std::string hairId = generator.GetRandomHair(gender);
  const std::string topId = generator.GetRandomTop(gender, kPlainTier);
  const std::string bottomId = generator.GetRandomBottom(gender, kPlainTier);
  hair = MakeRef<ItemVal>(hairId, ColorModel::Instance->GetGroupColor("hair"));
  Wear(topId, bottomId);
  face = generator.GetRandomFace(gender);
}

// Replaces the clothes only: hair, face and skin colour stay, and the old pieces go to no list.
void Appearance::MakeDefaultApp() {
  const std::string topId = AppearanceControl::Instance->GetRandomTop(genderType, kPlainTier);
  const std::string bottomId = AppearanceControl::Instance->GetRandomBottom(genderType, kPlainTier);
  Wear(topId, bottomId);
}

void Appearance::Wear(const std::string& topId, const std::string& bottomId) {
  top = ItemVal::MakeInRandomColor(topId);
  bottom = ItemVal::MakeInRandomColor(bottomId);
  const std::string& shoeId = Item::Get<ItemCloth>(bottomId)->setItemId;
  if (!shoeId.empty()) shoe = ItemVal::MakeInRandomColor(shoeId);
}

// Returns the slot itself, so that callers can put a piece in it or clear it. A number outside 0
// to 10 gives the uniform's slot.
Ref<ItemVal>& Appearance::GetItemVal(int slotNumber) {
  return slotNumber >= 0 && slotNumber < std::ssize(kSlotsByNumber) ? this->*kSlotsByNumber[slotNumber] : uniform;
}

Ref<ItemVal> Appearance::GetItemVal(ItemType kind) const {
  // The unsigned cast turns a negative number into a huge one, so one comparison guards both ends.
  // Face, at 20, has no slot and gives null, and Accessory gives acc01, never acc02.
  const auto index = static_cast<size_t>(kind);
  return index < std::size(kSlotsByKind) ? this->*kSlotsByKind[index] : nullptr;
}

float Appearance::GetMagnitudeEffect(EffectType type) const {
  float sum = 0;
  for (const Slot slot : kSlotsByNumber) {
    // Only null needs a test here, as GetMagnitude itself returns 0 for a value that names no
    // item.
    if (const Ref<ItemVal>& item = this->*slot) sum += item->GetMagnitude(type);
  }
  return sum;
}

}  // namespace VellPackage::Tycoon::Adoptor
