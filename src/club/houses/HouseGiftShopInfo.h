#pragma once

#include "people/items/Item.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// One kind of gift that a shop has had on sale. Rates are the customers' mean satisfaction, from -1 to 1.
class GiftItemVal : public Record {
 public:
  enum class SaleState { OnSale, Suspend };

  static void Describe(TypeBuilder<GiftItemVal>& type);

  static bool IsValidate(const Ref<GiftItemVal>& itemVal);

  explicit GiftItemVal(Blank) {}
  // Not yet on sale, at the middle price.
  explicit GiftItemVal(const ItemGift* item);

  // Null when the id names no gift.
  const ItemGift* Const() const;
  bool IsOnSale() const { return saleState == SaleState::OnSale; }
  // 1 or -1 only when all of today's customers agreed.
  int GetDayRate() const;
  std::string GetDayRateStr() const;
  void DayEnd();

  std::string id;
  SaleState saleState = SaleState::OnSale;
  uint8_t currentStandIndex = 0;
  int currentPrice = 0;
  int saleCountToday = 0;
  float todayRate = 0;
  int saleCountYesterday = 0;
  float yesterdayRate = 0;
};
void Describe(EnumBuilder<GiftItemVal::SaleState>& type);

// The contents of a gift shop: its goods and its books.
class HouseGiftShopInfo : public Record {
 public:
  static void Describe(TypeBuilder<HouseGiftShopInfo>& type);

  // The shop whose interior is being looked at.
  static inline Ref<HouseGiftShopInfo> currentHouse;

  // What is on sale on that stand; empty when nothing is.
  Ref<GiftItemVal> GetItemValAt(int standIndex) const;
  // A customer looks at `items[index]`, and answers whether they bought it. A sale can win or lose fans.
  bool OfferItem(int index, float sideBonus);
  // Books one sale with a satisfaction of -1, 0 or 1, and pays it into the wallet.
  void BuyItem(int index, int grade, float bonusMulriplier);
  void DayEnd();
  void MonthEnd();

  int RecentRevenueOfDay() const;
  int RecentRevenueOfMonth() const;
  int GetOnSaleItemNum() const;
  // -1, 0 or 1.
  int GetDayRate() const;
  std::string GetDayRateStr() const;

  std::vector<Ref<GiftItemVal>> items;
  std::string favoriteItem;
  // The last week's days and the last year's months, oldest first.
  std::vector<int> revenueOfDay, revenueOfMonth;
  int todayRevenue = 0;
  // The month counts plain prices, without the side bonus.
  int thisMonthRevenue = 0;
  int64_t totalRevenue = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
