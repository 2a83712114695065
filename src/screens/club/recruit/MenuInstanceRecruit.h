#pragma once

#include "economy/Cost.h"
#include "screens/cards/UIPlayerSlot.h"
#include "ui/menu/tweens/MenuWithAnimator.h"

namespace engine {
class Animator;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The offer of the selected walker to join the club: hire him, keep him as a candidate, or decline. Each offer gets one
// decision; after it every button only closes.
class MenuInstanceRecruit : public MenuWithAnimator<MenuInstanceRecruit>, public IMenuManagerEventHandler {
 public:
  static void Describe(TypeBuilder<MenuInstanceRecruit>& type);

  void Opening() override;
  void Init(Ref<Player> offered);
  void OnButtonRecruit();
  void OnButtonHold();
  void OnButtonNo();
  void OnButtonClose();
  void OnBackEvent() override { OnButtonNo(); }

  Handle<UIPlayerSlot> slot;
  Handle<Label> hireCostText;
  Handle<Node> creditShopObj;
  Handle<Image> faceBG;
  Handle<Animator> anim;

 protected:
  void OnDisabled() override;

 private:
  Ref<Player> player;
  Cost hireCost;
  bool isDecisionEnd = false;
  bool holdsWalker = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
