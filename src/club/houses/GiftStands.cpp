/*
 * Ties the action points in a gift shop's scene to the goods of the shop being looked at, through
 * the stand index that both share. Visitors are sent to points whose stand shows an item. After
 * its delay the action looks the item up again, offers it through HouseGiftShopInfo and raises an
 * event if it was sold.
 */
#include "club/houses/GiftStands.h"

#include <algorithm>

#include "club/houses/HouseGiftShopInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "people/crowd/PeopleEntityControl.h"
#include "town/TycoonState.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// An index of -1 is fine here: no item has a negative stand, so it gives null just as an empty
// stand does.
Ref<GiftItemVal> ItemShownAt(int standIndex) {
  const Ref<HouseGiftShopInfo>& shop = HouseGiftShopInfo::currentHouse;
  return shop ? shop->GetItemValAt(standIndex) : nullptr;
}

}  // namespace

void MarkerGiftStand::Describe(TypeBuilder<MarkerGiftStand>& type) {
  type.Base<Component>();
  type.Fields<&MarkerGiftStand::stands, &MarkerGiftStand::points>();
}

Handle<MarkerGiftStand> MarkerGiftStand::Instance() {
  // Covers a call made while the handle is empty, such as one before OnCreated has set it.
  if (!instance) instance = Scenes::FindComponent<MarkerGiftStand>();
  return instance;
}

// The place in `points` is the stand's number, so points, stands and the items'
// `currentStandIndex` must all count in the same order.
int MarkerGiftStand::GetStandIndex(Handle<FieldActionPoint> point) {
  if (!Instance()) return -1;
  const auto found = std::ranges::find(instance->points, point);
  return found == instance->points.end() ? -1 : static_cast<int>(found - instance->points.begin());
}

std::vector<Vec3> MarkerGiftStand::GetStandsPos() {
  std::vector<Vec3> positions;
  if (!Instance()) return positions;
  for (const Handle<Node> stand : instance->stands) positions.push_back(stand->WorldPosition());
  return positions;
}

void FieldActionGiftItemBuy::StartAction(Handle<PeopleEntityControl> people) {
  pe = people;
  // Others may start the action too, but without the scheduled effect they buy nothing.
  if (people->people->charUID == People::kPasserBy) ScheduleEffect();
}

void FieldActionGiftItemBuy::TakeEffect() {
  const int stand = MarkerGiftStand::GetStandIndex(GetComponent<FieldActionPoint>());
  const Ref<GiftItemVal> item = ItemShownAt(stand);
  // The goods may have changed during the delay, so the item is checked again.
  if (!GiftItemVal::IsValidate(item)) return;

  HouseGiftShopInfo& shop = *HouseGiftShopInfo::currentHouse;
  // OfferItem wants the place in `items`, which is not the stand's number: the item on stand 0 may
  // be the fifth in the list.
  const auto index = static_cast<int>(std::ranges::find(shop.items, item) - shop.items.begin());
  const Ref<HouseVal> house = TycoonState::Instance->selectedHouse;
  if (shop.OfferItem(index, house ? house->sideBonueEffect : 0))
    OnFieldActionGiftItemBuy.Raise(stand, item->currentPrice);
}

int FieldActionPointGiftShopManager::GetAvailableRandomActionUID(const Ref<People>& p, bool writeOwnedMark) {
  return ChoosePoint(*p, writeOwnedMark, [](Handle<FieldActionPoint> point) {
    return GiftItemVal::IsValidate(ItemShownAt(MarkerGiftStand::GetStandIndex(point)));
  });
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
