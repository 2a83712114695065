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

// A list of sponsors, which is laid out again whenever its event is raised.
class SponsorListMenu : public ImmediateMenu {
 public:
  static void Describe(TypeBuilder<SponsorListMenu>& type);

  void Opening() override;
  void OnScrollUpdate() { sponsorList.HideOffScreenUI(); }

  Handle<SponsorSlot> slotPrefab;
  UIElementList sponsorList;

 private:
  virtual VellAction<>& Changed() const = 0;
  virtual void UpdateUI() = 0;
  void OnDisabled() override { Changed().RemoveListenersOf(this); }
};

// The club's contracts.
class MenuSponsorList : public MenuOf<MenuSponsorList, SponsorListMenu> {
  VellAction<>& Changed() const override { return MenuSponsor::OnSponsorListStateChange; }
  void UpdateUI() override;
};

// The open offers.
class MenuSponsorOffer : public MenuOf<MenuSponsorOffer, SponsorListMenu> {
  VellAction<>& Changed() const override { return MenuSponsor::OnSponsorOfferStateChange; }
  void UpdateUI() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
