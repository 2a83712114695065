#pragma once

#include "core/events/VellAction.h"
#include "screens/sponsors/SponsorSlots.h"
#include "ui/lists/UIElementList.h"
#include "ui/menu/Menu.h"
#include "ui/tabs/Tab.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the sponsor screens share.
class MenuSponsor {
 public:
  static void Describe(TypeBuilder<MenuSponsor>& type);

  static void BranchSponsorState();

  static inline int stateNum = 0;  // 0 the contracts, else the offers.
  static inline VellAction<> OnSponsorOfferStateChange, OnSponsorListStateChange;
};

// The page under both lists, with their tabs and the number of contracts.
class MenuSponsorTop : public MenuImmediatly<MenuSponsorTop> {
 public:
  static void Describe(TypeBuilder<MenuSponsorTop>& type);

  void Opening() override;
  void OnButtonTab(int num);

  TabGroupValue stateTab;
  Handle<Node> offerAnchor;
  Handle<Label> offerText, sponsorCountText;

 private:
  void OnDisabled() override;
  void UpdateUI();
};

// The club's contracts.
class MenuSponsorList : public MenuImmediatly<MenuSponsorList> {
 public:
  static void Describe(TypeBuilder<MenuSponsorList>& type);

  void Opening() override;
  void OnScrollUpdate() { sponsorList.HideOffScreenUI(); }

  Handle<UISponsorListSlot> slotPrefab;
  UIElementList sponsorList;

 private:
  void OnDisabled() override;
  void UpdateUI();
};

// The open offers.
class MenuSponsorOffer : public MenuImmediatly<MenuSponsorOffer> {
 public:
  static void Describe(TypeBuilder<MenuSponsorOffer>& type);

  void Opening() override;
  void OnScrollUpdate() { sponsorList.HideOffScreenUI(); }

  Handle<UISponsorOffserSlot> slotPrefab;
  UIElementList sponsorList;

 private:
  void OnDisabled() override;
  void UpdateUI();
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
