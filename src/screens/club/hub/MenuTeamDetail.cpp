/*
 * Fills the club's detail page when it opens: headings, figures, player capacity, then the icon
 * rows for houses, gift shops and sponsors. The base's Opening runs first and already draws the
 * names through the UpdateNames override, which runs again after a name is typed. The values come
 * from the career, the own club and the town's field; nothing here listens for their changes, so
 * the page shows them as they were when it opened.
 */
#include "screens/club/hub/MenuTeamDetail.h"

#include "club/career/UserData.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Team.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "core/utility/TransformExtension.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/club/ClubScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

void ShowHeading(Label& label, const std::string& key, const std::string& noteKey) {
  // The note follows in brackets at three quarters of the size, in white with an alpha of aa,
  // which is 170 of 255 or about two thirds.
  label.SetText(Format("{0}  <color=#ffffffaa><size=75%>({1})</size></color>", Localization::Get(key),
                       Localization::Get(noteKey)));
}

// Replaces the anchor's children with a row of new icons, and makes it as wide as they are.
template <class Icon>
std::vector<Handle<Icon>> MakeRow(Handle<Icon> prefab, Handle<Node> anchor, float spacing, int count) {
  TransformExtension::Clear(anchor);
  // Four icons at a spacing of 5 make a row 20 wide. The max keeps a negative spacing from giving
  // a negative width, and the height stays as it was.
  anchor->SetSizeDelta({std::max(0.f, spacing * count), anchor->SizeDelta().y});
  std::vector<Handle<Icon>> icons;
  for (int i = 0; i < count; ++i) {
    const Handle<Icon> icon = icons.emplace_back(Instantiate(prefab, anchor));
    // The half step puts each icon in the middle of its own cell: at a spacing of 5 they stand at
    // 2.5, 7.5, 12.5 and so on.
    icon->GetNode()->SetAnchoredPosition({(i + 0.5f) * spacing, 0});
  }
  return icons;
}

}  // namespace

void MenuTeamDetail::Describe(TypeBuilder<MenuTeamDetail>& type) {
  using T = MenuTeamDetail;
  type.Base<ClubNamingMenu>();
  type.Fields<&T::teamLogo, &T::teamShorName, &T::teamFullName, &T::enterNameObj>();
  type.Fields<&T::fundNameText, &T::playerNameText, &T::countNameText, &T::fanNameText, &T::giftShopNameText,
              &T::sponsorNameText>();
  type.Fields<&T::gemText, &T::coinText, &T::matchScoreText, &T::playNumText, &T::winNumText, &T::fanText,
              &T::currentPlayerNumText, &T::capacityPlayerNumText, &T::playerCapacityGauge>();
  type.Fields<&T::housePrefab, &T::houseAnchor, &T::houseUIInterval>();
  type.Fields<&T::giftshopPrefab, &T::giftshopAnchor, &T::giftshopUIInterval, &T::noShopMark>();
  type.Fields<&T::sponsorPrefab, &T::sponsorAnchor, &T::sponsorUIInterval, &T::noSponsorMark>();
  type.Methods<&T::OnButtonOpenNameEdit, &T::OnButtonCloseNameEdit>();
}

void MenuTeamDetail::Opening() {
  ClubNamingMenu::Opening();
  UpdateHeadings();
  UpdateFigures();
  UpdatePlayers();
  UpdateIncome();
  // The name panel starts closed, in whatever state the template or an earlier visit left it.
  OnButtonCloseNameEdit();
}

void MenuTeamDetail::OnBackEvent() {
  // Back undoes one layer at a time: it is ignored while a name is being typed, then closes the
  // name panel, and leaves the page only when that is closed.
  if (IsEditingName()) return;
  enterNameObj->IsActiveSelf() ? OnButtonCloseNameEdit() : FsmEntity::GoToPreviousState();
}

void MenuTeamDetail::UpdateNames() {
  teamLogo->SetSprite(OwnClub().Const()->teamLogo);
  for (const Handle<Label>& label : teamFullName) label->SetText(UserData::Instance->GetTeamFullName());
  for (const Handle<Label>& label : teamShorName) label->SetText(UserData::Instance->GetTeamShortName());
}

void MenuTeamDetail::UpdateHeadings() {
  ShowHeading(*fundNameText, "reserveFund", "reserveFund_desc");
  ShowHeading(*playerNameText, "playerEmployment", "playerEmployment_desc");
  ShowHeading(*countNameText, "totalTeamRecord", "matchScore_desc");
  ShowHeading(*fanNameText, "teamFan", "teamFan_desc");
  ShowHeading(*giftShopNameText, "giftShopState", "giftShopState_desc");
  ShowHeading(*sponsorNameText, "sponsor", "sponsorDesc");
}

void MenuTeamDetail::UpdateFigures() {
  const UserData& career = *UserData::Instance;
  gemText->SetText(FormatNumber(career.gem.Value(), "n0"));
  coinText->SetText(FormatNumber(career.coin.Value(), "n0"));
  matchScoreText->SetText(FormatNumber(career.matchScore, "N0"));
  playNumText->SetText(FormatNumber(OwnClub().totalPlayCount));
  winNumText->SetText(FormatNumber(OwnClub().totalWinCount));
  fanText->SetText(Format("{0:n0}<size=50%> fan</size>", career.Fan()));
}

void MenuTeamDetail::UpdatePlayers() {
  const int players = std::ssize(OwnClub().allPlayer);
  const int houses = Field::Instance->GetHouseNum("hLiving");
  const int capacity = houses * PrefSoftBall::Instance->capacityPerLivingRoom;
  currentPlayerNumText->SetText(Format("<sprite=\"points\" name=man>{0}", players));
  capacityPlayerNumText->SetText(FormatNumber(capacity));
  // Without living rooms the capacity is 0, and the gauge is shown full instead of dividing by it.
  // The cast keeps the fraction: 12 players with room for 16 give 0.75, where integer division
  // would give 0.
  playerCapacityGauge->SetFillAmount(capacity > 0 ? static_cast<float>(players) / capacity : 1);
  MakeRow(housePrefab, houseAnchor, houseUIInterval, houses);
}

void MenuTeamDetail::UpdateIncome() {
  const std::vector<int> shops = Field::Instance->GetHouseUIDList("hGift");
  const auto shopIcons = MakeRow(giftshopPrefab, giftshopAnchor, giftshopUIInterval, std::ssize(shops));
  // MakeRow returns one icon for each shop in the order of the list, so the same index fits both.
  for (size_t i = 0; i < shops.size(); ++i) shopIcons[i]->Init(shops[i]);
  noShopMark->SetActive(shops.empty());

  const auto& contracts = UserData::Instance->sponsor;
  const auto sponsorIcons = MakeRow(sponsorPrefab, sponsorAnchor, sponsorUIInterval, std::ssize(contracts));
  for (size_t i = 0; i < contracts.size(); ++i) sponsorIcons[i]->Init(contracts[i]);
  // The mark stands in for the row when there is no contract, as MakeRow then leaves the anchor
  // empty.
  noSponsorMark->SetActive(contracts.empty());
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
