/*
 * Fills the icons in the rows of the club's detail page. A living house shows the one capacity
 * that all of them share, so it needs no data of its own and draws when enabled; gift shops and
 * sponsors are drawn by Init, which has to be called after the icon is made.
 */
#include "screens/club/hub/TeamDetailIcons.h"

#include "club/houses/HouseGiftShopInfo.h"
#include "club/tables/PrefSoftBall.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "town/field/Field.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// An income of 120 with the period "day" reads as the coin sprite, 120, then /day at three
// quarters of the size.
std::string IncomeText(int coins, const std::string& period) {
  return Format("<sprite=\"points\" name=coins>{0}<size=75%>/{1}</size>", coins, period);
}

}  // namespace

void UITeamDetailLivingHouse::Describe(TypeBuilder<UITeamDetailLivingHouse>& type) {
  type.Base<Component>();
  type.Field<&UITeamDetailLivingHouse::capacityText>();
}

void UITeamDetailLivingHouse::OnEnabled() {
  capacityText->SetText(std::to_string(PrefSoftBall::Instance->capacityPerLivingRoom));
}

void UITeamDetailGiftShop::Describe(TypeBuilder<UITeamDetailGiftShop>& type) {
  type.Base<Component>();
  type.Fields<&UITeamDetailGiftShop::giftShopImg, &UITeamDetailGiftShop::revenueText>();
}

void UITeamDetailGiftShop::Init(int uid) {
  houseVal = Field::Instance->GetHouseVal(uid);
  giftShopImg->SetSprite(houseVal->Const()->showcaseSprite);
  // The uid has to be that of a gift shop, since the contents are read as HouseGiftShopInfo
  // without a check.
  const int revenue = houseVal->contentsData.As<HouseGiftShopInfo>()->RecentRevenueOfDay();
  revenueText->SetText(IncomeText(revenue, Localization::Get("day")));
}

void UITeamDetailSponsor::Describe(TypeBuilder<UITeamDetailSponsor>& type) {
  using T = UITeamDetailSponsor;
  type.Base<Component>();
  type.Fields<&T::teamLogo, &T::grantText, &T::rateImg>();
}

void UITeamDetailSponsor::Init(Ref<SponsorVal> contract) {
  sponsor = std::move(contract);
  teamLogo->SetSprite(sponsor->Const()->logoSpr);
  // Moves the scale up by one: a satisfaction of -1 selects 0, and 1 selects 2.
  rateImg.Select(sponsor->currentSatisfy + 1);
  grantText->SetText(IncomeText(sponsor->CurrentWant().grantPerMonth, Localization::Get("week")));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
