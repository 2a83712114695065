#pragma once

#include "screens/media/MediaMenu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The sponsor of an advert, and what it pays.
class UIMediaAdSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIMediaAdSlot>& type);

  static int SelectedPlayerNum() { return CountPlayers(MenuMedia::adSelectedPlayer); }

  void Init(Ref<SponsorVal> sponsor);

  Handle<Label> coNameText, contreFee;
  Handle<Image> coLogo;
  TabSelectValue btnStateTab;  // Too soon after the last advert, ready.
  TabSelectValue stateTab;     // No sponsor, a sponsor.

 private:
  Ref<SponsorVal> _spVal;
  const Sponsor* _sp = nullptr;
};

// A sponsor's advert, with one player or none. It takes a rewarded video.
class MenuMediaAD : public MenuOf<MenuMediaAD, MediaCastMenu>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuMediaAD>& type);

  // Empty beyond the picked players.
  static Ref<Player> GetAdPlayer(int index) { return index == 0 ? MenuMedia::adSelectedPlayer[0] : nullptr; }

  void Opening() override;
  void OnBackEvent() override { OnButtonCancel(); }
  void OnButtonPost();
  void OnButtonAdNext() { StepSponsor(1); }
  void OnButtonAdPrev() { StepSponsor(-1); }
  void OnButtonRemoveAt(int slotNum);
  void OnButtonOK() { OnButtonCancel(); }
  void OnButtonCancel();

  Handle<UIMediaAdSlot> adSlot;
  Handle<SpriteRenderer> sCoLogo;

 private:
  // The video's answer can come after the page has closed.
  static void Shoot(Handle<MenuMediaAD> page, const Ref<Player>& player, const Ref<SponsorVal>& sponsor);
  static void StepSponsor(int step);

  void OnDisabled() override;
  void UpdateList();
  void UpdateSelection();
  void UpdateSponsor(Ref<SponsorVal> sponsor);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
