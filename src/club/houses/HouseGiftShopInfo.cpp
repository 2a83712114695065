/*
 * Runs a gift shop's sales and its books. OfferItem turns an item's price into a chance of sale
 * and a satisfaction, BuyItem enters the sale in the day's, month's and total figures and pays the
 * wallet, and DayEnd and MonthEnd move the running figures into short histories. The two closings
 * are separate, so the caller has to make both.
 */
#include "club/houses/HouseGiftShopInfo.h"

#include <algorithm>

#include "club/career/UserData.h"
#include "club/tables/PrefSoftBall.h"
#include "core/utility/Utility.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr size_t kDaysKept = 7;
constexpr size_t kMonthsKept = 12;

std::string RateIcon(int rate) {
  return std::string("<sprite=\"points\" name=") + (rate > 0 ? "best" : rate < 0 ? "worst" : "normal") + ">";
}

// Appends the running sum, sets it to 0 and drops the oldest entry once there are too many. With 7
// kept, the eighth day pushes out the first. Each call adds one entry, so removing one is enough.
void CloseBook(int& running, std::vector<int>& closed, size_t kept) {
  closed.push_back(std::exchange(running, 0));
  if (closed.size() > kept) closed.erase(closed.begin());
}

// `dearness` runs from 0 at an item's lowest price to 1 at its highest.
float BuyChance(float dearness) {
  // Halfway between the prices the chance is 0.42, to which the bonus for the player's rank is
  // added.
  constexpr float kAtLowestPrice = 0.8f, kAtHighestPrice = 0.04f;
  const auto rank = static_cast<float>(UserData::Instance->league->GetPlayerRank());
  return Lerp(kAtLowestPrice, kAtHighestPrice, dearness) +
         PrefSoftBall::Instance->giftBuyRatioBonusByRank.Evaluate(rank);
}

// -1, 0 or 1.
int DrawSatisfaction(float dearness) {
  constexpr float kMood = 0.2f, kGrades = 3, kBelowGrades = 2.99999f;
  // At dearness 0.5 and a mood of 0, 0.5 * 3 = 1.5 is cut to 1 and gives 0. At the lowest price
  // with the best mood, 3.6 is held just under 3, so it is cut to 2 and gives 1; without the cap a
  // fourth grade would appear. The mood is too small to change the outcome at either end: the
  // lowest price pleases and the highest displeases.
  return TruncateToInt(Clamp((1 - dearness + Random::Range(-kMood, kMood)) * kGrades, 0.f, kBelowGrades)) - 1;
}

}  // namespace

void Describe(EnumBuilder<GiftItemVal::SaleState>& type) {
  using enum GiftItemVal::SaleState;
  type.Values<OnSale, Suspend>();
}

void GiftItemVal::Describe(TypeBuilder<GiftItemVal>& type) {
  using T = GiftItemVal;
  type.Fields<&T::id, &T::saleState, &T::currentStandIndex, &T::currentPrice, &T::saleCountToday, &T::todayRate,
              &T::saleCountYesterday, &T::yesterdayRate>();
}

bool GiftItemVal::IsValidate(const Ref<GiftItemVal>& itemVal) { return itemVal && !itemVal->id.empty(); }

GiftItemVal::GiftItemVal(const ItemGift* item)
    : id(item->id), saleState(SaleState::Suspend), currentPrice((item->minSellPrice + item->maxSellPrice) / 2) {}

// The cast also gives null for an id that belongs to another kind of item.
const ItemGift* GiftItemVal::Const() const { return dynamic_cast<const ItemGift*>(Item::Find(id)); }

int GiftItemVal::GetDayRate() const { return Clamp(TruncateToInt(todayRate), -1, 1); }

std::string GiftItemVal::GetDayRateStr() const { return RateIcon(GetDayRate()); }

void GiftItemVal::DayEnd() {
  saleCountYesterday = std::exchange(saleCountToday, 0);
  yesterdayRate = std::exchange(todayRate, 0);
}

void HouseGiftShopInfo::Describe(TypeBuilder<HouseGiftShopInfo>& type) {
  using T = HouseGiftShopInfo;
  type.Fields<&T::items, &T::favoriteItem, &T::revenueOfDay, &T::revenueOfMonth, &T::todayRevenue, &T::thisMonthRevenue,
              &T::totalRevenue>();
}

Ref<GiftItemVal> HouseGiftShopInfo::GetItemValAt(int standIndex) const {
  // Suspended items keep their stand number, so the sale state has to be tested as well. If two
  // items on sale share a stand, the first in the list is shown.
  const auto shown = std::ranges::find_if(
      items, [&](const Ref<GiftItemVal>& item) { return item->IsOnSale() && item->currentStandIndex == standIndex; });
  return shown == items.end() ? nullptr : *shown;
}

bool HouseGiftShopInfo::OfferItem(int index, float sideBonus) {
  constexpr float kMarkUpPerSideBonus = 0.2f;
  constexpr int kFansPerSatisfaction = 20;
  const GiftItemVal& item = *items.at(index);
  const ItemGift* row = item.Const();
  // Without its table row the item has no price range to judge by, so it cannot be sold.
  if (!row) return false;
  // A price of 150 in a range from 100 to 200 gives 0.5.
  const float dearness = InverseLerp(row->minSellPrice, row->maxSellPrice, item.currentPrice);
  if (!Utility::GetRandRatio(BuyChance(dearness))) return false;

  const int satisfaction = DrawSatisfaction(dearness);
  // A side bonus of 2 gives a factor of 2 * 0.2 + 1 = 1.4, and none gives 1.
  BuyItem(index, satisfaction, sideBonus * kMarkUpPerSideBonus + 1);
  // A pleased customer brings 20 fans and a displeased one costs 20, though both have paid.
  if (satisfaction != 0) UserData::Instance->SetFan(UserData::Instance->Fan() + satisfaction * kFansPerSatisfaction);
  return true;
}

void HouseGiftShopInfo::BuyItem(int index, int grade, float bonusMulriplier) {
  GiftItemVal& item = *items.at(index);
  // Extends the mean by one sale, and so must come before the count goes up: a rate of 1 after one
  // sale, then a grade of 0, gives (1 * 1 + 0) / 2 = 0.5.
  item.todayRate = (item.todayRate * item.saleCountToday + grade) / (item.saleCountToday + 1);
  ++item.saleCountToday;

  // Fractions are cut off: a price of 105 at a factor of 1.5 brings 157.
  const int takings = TruncateToInt(item.currentPrice * bonusMulriplier);
  todayRevenue += takings;
  totalRevenue += takings;
  thisMonthRevenue += item.currentPrice;
  Wallet::Instance->AddCredit(CostType::Point, takings);
  UserData::Instance->league->seasonTotalRevenue += takings;
}

void HouseGiftShopInfo::DayEnd() {
  CloseBook(todayRevenue, revenueOfDay, kDaysKept);
  for (const Ref<GiftItemVal>& item : items) item->DayEnd();
}

void HouseGiftShopInfo::MonthEnd() { CloseBook(thisMonthRevenue, revenueOfMonth, kMonthsKept); }

// The last closed day, not the running one; 0 until a first day has been closed.
int HouseGiftShopInfo::RecentRevenueOfDay() const { return revenueOfDay.empty() ? 0 : revenueOfDay.back(); }

int HouseGiftShopInfo::RecentRevenueOfMonth() const { return revenueOfMonth.empty() ? 0 : revenueOfMonth.back(); }

int HouseGiftShopInfo::GetOnSaleItemNum() const { return std::ranges::count_if(items, &GiftItemVal::IsOnSale); }

// The mean runs over all items, and those that sold nothing today pull it towards 0. Rates of 1, 0
// and 0 give 0.33 and so 1, while a fourth item at 0 lowers it to 0.25 and so 0. A shop without
// items rates -1.
int HouseGiftShopInfo::GetDayRate() const {
  constexpr float kClearOpinion = 0.3f;
  if (items.empty()) return -1;
  float sum = 0;
  for (const Ref<GiftItemVal>& item : items) sum += item->todayRate;
  const float mean = sum / static_cast<float>(items.size());
  return mean > kClearOpinion ? 1 : mean > -kClearOpinion ? 0 : -1;
}

std::string HouseGiftShopInfo::GetDayRateStr() const { return RateIcon(GetDayRate()); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
