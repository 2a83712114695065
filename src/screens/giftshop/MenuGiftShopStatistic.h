#pragma once

#include "ui/menu/Menu.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage {
class UILineImg;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The tabs that switch between the catalogue and the books.
class MenuGiftShopBottom : public MenuImmediatly<MenuGiftShopBottom> {
 public:
  static void Describe(TypeBuilder<MenuGiftShopBottom>& type);

  void Opening() override;
  void UpdateUI();
  void OnButtonTabSelect(int num);

  Handle<Tab> stateTab;
};

// The shop's books: today, yesterday and a line through the last week.
class MenuGiftShopStatistic : public MenuImmediatly<MenuGiftShopStatistic> {
 public:
  static void Describe(TypeBuilder<MenuGiftShopStatistic>& type);

  // One point for each closed day, in shares of the graph's size from its middle. Today only counts for the scale.
  static std::vector<Vec2> GraphPoints(const std::vector<int>& closedDays, int today);

  void Opening() override;
  void UpdateUI();

  Handle<Label> revenueDayText, yesterdayRevenueText, customerRateText;
  Handle<UILineImg> staticLineImg;
  Handle<Node> lastPoint;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
