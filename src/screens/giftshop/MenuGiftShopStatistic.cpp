/*
 * Switches between the gift shop's pages and shows its takings as text and as a line. The chosen
 * page is kept in MenuGiftShop::stateNum, which outlives the menus, so the tabs open where they
 * were left. The figures are read from the current shop on each opening.
 */
#include "screens/giftshop/MenuGiftShopStatistic.h"

#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/layout/Layout.h"
#include "screens/giftshop/MenuGiftShop.h"
#include "ui/widgets/shapes/UILineImg.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MenuGiftShopBottom::Describe(TypeBuilder<MenuGiftShopBottom>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuGiftShopBottom::stateTab>();
  type.Methods<&MenuGiftShopBottom::OnButtonTabSelect>();
}

void MenuGiftShopBottom::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuGiftShopBottom::UpdateUI() { stateTab->Select(MenuGiftShop::stateNum); }

void MenuGiftShopBottom::OnButtonTabSelect(int num) {
  // Stored before the event, because MenuGiftShop::BranchGiftShopState picks its own event by this
  // number.
  MenuGiftShop::stateNum = num;
  UpdateUI();
  FsmEntity::SendEvent("SELECT_TAB");
}

void MenuGiftShopStatistic::Describe(TypeBuilder<MenuGiftShopStatistic>& type) {
  using T = MenuGiftShopStatistic;
  type.Base<MenuImmediatly>();
  type.Fields<&T::revenueDayText, &T::yesterdayRevenueText, &T::customerRateText, &T::staticLineImg, &T::lastPoint>();
}

// Closed days of 100, 300 and 200 with 500 so far today give a scale from 100 to 500 and the
// points (-0.45, -0.4), (-0.35, 0) and (-0.25, -0.2).
std::vector<Vec2> MenuGiftShopStatistic::GraphPoints(const std::vector<int>& closedDays, int today) {
  constexpr float kLeft = -0.45f, kDayWidth = 0.1f, kHeight = 0.8f;
  int lowest = today, highest = today;
  for (const int revenue : closedDays) {
    lowest = std::min(lowest, revenue);
    highest = std::max(highest, revenue);
  }
  std::vector<Vec2> points;
  for (const int revenue : closedDays) {
    points.emplace_back(kLeft + kDayWidth * static_cast<float>(points.size()),
                        (InverseLerp(lowest, highest, revenue) - 0.5f) * kHeight);
  }
  return points;
}

void MenuGiftShopStatistic::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuGiftShopStatistic::UpdateUI() {
  const Ref<HouseGiftShopInfo> shop = MenuGiftShop::currentHouse;
  if (!shop) return;
  revenueDayText->SetText(
      Format("<sprite=\"points\" name=coins> {0}/{1}", shop->todayRevenue, Localization::Get("day")));
  yesterdayRevenueText->SetText(Format("{0} : <sprite=\"points\" name=coins> {1}", Localization::Get("yesterdaySales"),
                                       shop->RecentRevenueOfDay()));
  customerRateText->SetText(Format("{0} {1}", Localization::Get("customerSatisfy"), shop->GetDayRateStr()));

  // The points are shares of the graph's size, so waiting layout changes are applied before that
  // size is used.
  Layout::Flush();
  staticLineImg->points = GraphPoints(shop->revenueOfDay, shop->todayRevenue);
  staticLineImg->UpdateUI();
  const int count = std::ssize(staticLineImg->points);
  // Before the first day has closed there are no points and count - 1 would be -1, so the dot is
  // hidden instead of placed.
  lastPoint->SetActive(count > 0);
  if (count > 0) lastPoint->SetAnchoredPosition(staticLineImg->GetPos(count - 1));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
