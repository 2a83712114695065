/*
 * Defines the row of a candidate, with the tap logic in the base and one subclass for each
 * activity. The subclasses only pass the question and the two changes on to their own selection in
 * MenuMedia.
 */
#pragma once

#include "club/state/MenuMedia.h"
#include "screens/cards/UIPlayerSlot.h"
#include "ui/tabs/TabKinds.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A candidate for a media activity; a tap picks him or lets him go.
class MediaPlayerSlot : public Component {
 public:
  static void Describe(TypeBuilder<MediaPlayerSlot>& type);

  void Init(Ref<Player> candidate);
  void UpdateMark();
  // Acts on the mark last drawn and does not change it here; that is left to UpdateMark.
  void OnButtonSelect() { isSelected ? Remove() : Add(); }

  Handle<UIPlayerSlot> slot;
  TabSelectValue stateTab;  // Not picked, picked.

 protected:
  Ref<Player> player;

 private:
  virtual bool IsPicked() const = 0;
  virtual void Add() = 0;
  virtual void Remove() = 0;

  // A copy of the answer from IsPicked, so it is stale after a change until UpdateMark runs again.
  bool isSelected = false;
};

class UIPrPlayerSlot : public MediaPlayerSlot {
  bool IsPicked() const override { return MenuMedia::IsPrSelected(player); }
  void Add() override { MenuMedia::AddPrPlayerSlot(player); }
  void Remove() override { MenuMedia::RemovePrPlayerSlot(player); }
};

class UISnsPlayerSlot : public MediaPlayerSlot {
  bool IsPicked() const override { return MenuMedia::IsSnsSelected(player); }
  void Add() override { MenuMedia::AddSnsPlayerSlot(player); }
  void Remove() override { MenuMedia::RemoveSnsPlayerSlot(player); }
};

class UIAdPlayerSlot : public MediaPlayerSlot {
  bool IsPicked() const override { return MenuMedia::IsAdSelected(player); }
  void Add() override { MenuMedia::AddAdPlayerSlot(player); }
  void Remove() override { MenuMedia::RemoveAdPlayerSlot(player); }
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
