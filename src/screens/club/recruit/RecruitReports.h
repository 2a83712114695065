#pragma once

#include "screens/cards/UIPlayerSlot.h"
#include "ui/menu/tweens/MenuWithAnimator.h"
#include "ui/menu/tweens/MenuWithTween.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Welcomes a player who has been hired from the hub.
class ModalRecruitReport : public MenuWithAnimator<ModalRecruitReport> {
 public:
  static void Describe(TypeBuilder<ModalRecruitReport>& type);

  void Init(const Ref<Player>& player);
  void Closing() override;
  void OnButtonClose() { CloseMenu(); }

  Handle<UIPlayerSlot> slot;
  Handle<Label> nameText;
};

// Reveals a hired free agent.
class MenuFaRecruitResult : public MenuWithAnimator<MenuFaRecruitResult>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuFaRecruitResult>& type);

  void Init(Ref<Player> hired);
  void OnButtonClose() { CloseMenu(); }
  void OnBackEvent() override { OnButtonClose(); }

  Handle<UIPlayerSlot> slot;

 private:
  Ref<Player> player;
};

// A recruiting menu without behaviour of its own.
class MenuRecruit : public MenuWithTween<MenuRecruit> {};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
