/*
 * Enters the types of the people layer in the engine's registry, in groups for items, for the
 * crowd with its action points, and for the rest. One public function runs the groups, two of
 * which are defined elsewhere in the same namespace. It also adds a kind of name that data can be
 * tested against. A new type of this layer needs its own line in one of the groups.
 */
#include "people/RegisterPeople.h"

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/PrefAdoptor.h"
#include "people/SharedControlAD.h"
#include "people/TycoonStateAD.h"
#include "people/actions/FieldActionGroup.h"
#include "people/actions/FieldActionMotions.h"
#include "people/actions/FieldActionPointManager.h"
#include "people/actions/FieldActionStatUp.h"
#include "people/crowd/PeopleEntityControl.h"
#include "people/crowd/PeopleManagerHouse.h"
#include "people/crowd/StreetPeopleControl.h"
#include "people/items/HouseBeautyInfo.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

void RegisterItems() {
  Register<ItemType>();
  Register<Item>();
  Register<ItemPurchasable>();
  Register<ItemEquippable>();
  Register<ItemCloth>();
  Register<ItemHair>();
  Register<ItemAttachable>();
  Register<ItemFace>();
  Register<ItemGift>();
  Register<ItemUniform>();
  Register<ItemVal>();
  Register<HouseBeautyInfo>();
}

void RegisterCrowd() {
  Register<People>();
  Register<PeopleEntityControl>();
  Register<PeopleManager>();
  Register<PeopleManagerHouse>();
  Register<StreetPeopleControl>();
  Register<FieldActionGroup>();
  Register<FieldActionColliderLink>();
  Register<FieldActionAnimatior>();
  Register<FieldActionBowling>();
  Register<FieldActionPitching>();
  Register<FieldActionTHitting>();
  Register<FieldActionTRunning>();
  Register<FieldActionPoint>();
  Register<FieldActionPointManager>();
  Register<FieldActionStatUp>();
}

}  // namespace

// Declared here and not in a header, so their signatures and namespace must match the definitions
// exactly, or the program won't link.
void RegisterFigures();
void RegisterItemLists();

void RegisterPeople() {
  Register<Appearance>();
  Register<Character>();
  Register<Character::StatWeight>();
  Register<ColorModel>();
  Register<HouseBadgeType>();
  Register<PrefAdoptor>();
  Register<SharedControlAD>();
  Register<TycoonStateAD>();
  // The lambda reads ColorModel::Instance when a key is tested, not while it is registered here.
  // The instance must therefore be set before the first test, but not before this call.
  DataReader::AddNameKind("colour group",
                          [](const std::string& key) { return ColorModel::Instance->FindGroup(key) != nullptr; });
  RegisterItems();
  RegisterItemLists();
  RegisterCrowd();
  RegisterFigures();
}

}  // namespace VellPackage::Tycoon::Adoptor
