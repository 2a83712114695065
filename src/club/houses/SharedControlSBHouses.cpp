/*
 * Lets a house act once its interval has passed: it works on the players inside, then sells gifts
 * or earns coins if it is of that kind. Sales, coins and the extra effects are drawn at random
 * while the user is elsewhere, and left out while the user is inside. Results go to the wallet,
 * the season's revenue and the town's events.
 */
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/houses/HouseGiftShopInfo.h"
#include "club/houses/Training.h"
#include "club/tables/PrefSoftBall.h"
#include "core/utility/Utility.h"
#include "engine/base/Strings.h"
#include "engine/base/numbers/Random.h"
#include "people/actions/FieldActionStatUp.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the houses do at every action: work on the players inside, sell gifts and earn coins.
namespace {

// Of a facility, and of each training machine, adding its effect for one player.
constexpr float kExtraEffectChance = 0.2f;

// While the user is inside a house, its people use the furniture and the stands for real, so nothing is simulated.
bool IsBeingVisited(const HouseVal& house) {
  // A house merely selected from outside does not count; the interior must be open.
  const TycoonState& town = *TycoonState::Instance;
  return town.isInInterior && town.selectedHouse && town.selectedHouse->uid == house.uid;
}

// The upper bound is left out of an integer range, so this gives 0, 1 or 2.
int DrawUpToTwo() { return Random::Range(0, 3); }

// At most one facility is added, while each machine has its own draw, so several can add up in one
// stay.
EffectOptionTable DrawExtraEffects(const HouseVal& house) {
  EffectOptionTable extras;
  const std::vector<EffectOption>& facilities = house.Const()->facilitySlot;
  if (!facilities.empty() && Utility::GetRandRatio(kExtraEffectChance))
    extras = extras + Utility::PickRandom(facilities);

  const Ref<HouseTrainingInfo> layout = house.contentsData.As<HouseTrainingInfo>();
  // A house without a training layout gives a null `layout`, which ends the loop at once.
  // `machines` and `machineGrade` run side by side, place by place.
  for (size_t place = 0; layout && place < layout->machines.size(); ++place) {
    if (layout->machines[place].empty() || !Utility::GetRandRatio(kExtraEffectChance)) continue;
    extras =
        extras + TrainingMachine::dict.at(layout->machines[place])->effectOption.at(layout->machineGrade.at(place));
  }
  return extras;
}

EffectOptionTable DrawEffectOfStay(const HouseVal& house) {
  const EffectOptionTable own = EffectOptionTable(house.Const()->effectOption) + house.sideBonueEffect;
  return IsBeingVisited(house) ? own : own + DrawExtraEffects(house);
}

PlayerList PlayersIn(const HouseVal& house) {
  PlayerList players;
  // The house lists its people by their own uid, not by the character's, so the player is found in
  // two steps. Anyone missing at either step is skipped.
  for (const int uid : house.playerInHouse) {
    const Ref<People> person = People::GetPeople(uid);
    const Ref<Player> player = person ? UserData::Instance->MyTeam()->GetPlayerFromUID(person->charUID) : nullptr;
    if (player) players.push_back(player);
  }
  return players;
}

}  // namespace

void SharedControlSB::CheckAndConsumeHouseEffect(int tick, const Ref<HouseVal>& houseVal) {
  const House& row = *houseVal->Const();
  // With an interval of 10 and a last effect at tick 100, tick 109 does nothing and tick 110 acts.
  // The clock restarts from the present tick, so a gap of 50 ticks still gives one action, not
  // five.
  if (static_cast<float>(tick - houseVal->lastEffectTick) < row.effectInterval) return;
  houseVal->lastEffectTick = tick;

  const PlayerList players = PlayersIn(*houseVal);
  EffectOptionTable change;
  for (const Ref<Player>& player : players) {
    // The effect is drawn anew for each player, so two in the same house can gain different
    // extras.
    change = AdjustEffect(player, DrawEffectOfStay(*houseVal), true);
    // Work costs condition, unless the stay itself restores it.
    if (change.recoveryCnd == 0) player->stats->AddCurrentCondition(-PrefSoftBall::Instance->houseStatUpConsumeCond);
    FieldActionStatUp::OnFieldActionStatUpRaise.Raise(player, change);
  }
  // An empty house raises no event, but it can still sell gifts below.
  if (!players.empty()) TycoonStateAD::OnHouseEffectRaised.Raise(houseVal, change);

  // The id alone marks a gift shop, whose contents must then be a HouseGiftShopInfo, as they are
  // used without a test.
  if (Contains(row.id, "hGift")) GiftShopProcessing(houseVal);
  if (row.HasEffect(EffectType::UpCoin)) CoinHouseProcessing(houseVal);
}

void SharedControlSB::GiftShopProcessing(const Ref<HouseVal>& houseVal) {
  if (IsBeingVisited(*houseVal)) return;
  HouseGiftShopInfo& shop = *houseVal->contentsData.As<HouseGiftShopInfo>();
  // OfferItem answers only whether it sold, so the gain is read from the change in the day's
  // revenue.
  const int revenueBefore = shop.todayRevenue;
  for (int index = 0; index < std::ssize(shop.items); ++index) {
    if (!shop.items[index]->IsOnSale()) continue;
    for (int customers = DrawUpToTwo(); customers > 0; --customers) {
      // The first buyer ends the round for this item, so it sells at most once per action.
      if (shop.OfferItem(index, houseVal->sideBonueEffect)) break;
    }
  }
  const int gain = shop.todayRevenue - revenueBefore;
  if (gain > 0) TycoonStateAD::OnHouseGetCoinRaised.Raise(houseVal, gain);
}

void SharedControlSB::CoinHouseProcessing(const Ref<HouseVal>& houseVal) {
  constexpr float kLeastSpending = 0.5f, kMostSpending = 2;
  if (IsBeingVisited(*houseVal)) return;
  const int price = TruncateToInt(houseVal->Const()->GetEffectMagnitude(EffectType::UpCoin));
  const auto guests = static_cast<int>(houseVal->playerInHouse.size() + houseVal->peopleInHouse.size());
  const int orders = DrawUpToTwo();
  // A price of 10, 3 guests and 2 orders make 60, and so 30 to 120 coins. No guests or no orders
  // make 0, for which no event is raised.
  const int coins =
      FloorToInt(Random::Range(kLeastSpending, kMostSpending) * static_cast<float>(price * guests * orders));
  Wallet::Instance->AddCredit(CostType::Point, coins);
  UserData::Instance->league->seasonTotalRevenue += coins;
  if (coins > 0) TycoonStateAD::OnHouseGetCoinRaised.Raise(houseVal, coins);
}

// Houses with other contents give null and are passed over. The sum is 64 bits wide, like each
// shop's total.
int64_t SharedControlSB::GetTotalGiftshopRevenue() {
  int64_t total = 0;
  for (const Ref<HouseVal>& house : Field::Instance->houseDatas) {
    if (const auto shop = house->contentsData.As<HouseGiftShopInfo>()) total += shop->totalRevenue;
  }
  return total;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
