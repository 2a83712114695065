/*
 * Declares the club's detail page, with the widgets that are filled on opening and a panel for
 * entering names that two buttons show and hide.
 */
#pragma once

#include "screens/club/hub/ClubNamingMenu.h"
#include "screens/club/hub/TeamDetailIcons.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The club at a glance: its names, funds, players, record, fans, gift shops and sponsors.
class MenuTeamDetail : public MenuOf<MenuTeamDetail, ClubNamingMenu> {
 public:
  static void Describe(TypeBuilder<MenuTeamDetail>& type);

  void Opening() override;
  void OnBackEvent() override;
  void OnButtonOpenNameEdit() { enterNameObj->SetActive(true); }
  void OnButtonCloseNameEdit() { enterNameObj->SetActive(false); }

  Handle<Image> teamLogo;
  // Lists, because the same name can stand in several labels; UpdateNames writes to each of them.
  std::vector<Handle<Label>> teamShorName, teamFullName;
  Handle<Label> fundNameText, playerNameText, countNameText, fanNameText, giftShopNameText, sponsorNameText;
  Handle<Label> gemText, coinText, matchScoreText, playNumText, winNumText, fanText;
  Handle<Label> currentPlayerNumText, capacityPlayerNumText;
  Handle<Image> playerCapacityGauge;

  // The three rows of icons.
  Handle<UITeamDetailLivingHouse> housePrefab;
  Handle<UITeamDetailGiftShop> giftshopPrefab;
  Handle<UITeamDetailSponsor> sponsorPrefab;
  Handle<Node> houseAnchor, giftshopAnchor, sponsorAnchor;
  // The width of one icon's cell, which also sets the width of the whole row.
  float houseUIInterval = 5, giftshopUIInterval = 5, sponsorUIInterval = 5;
  Handle<Node> noShopMark, noSponsorMark;

  // Its active state is the only record of whether the name panel is open, and OnBackEvent decides
  // by it.
  Handle<Node> enterNameObj;

 private:
  void UpdateNames() override;
  void UpdateHeadings();
  void UpdateFigures();
  void UpdatePlayers();
  void UpdateIncome();
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
