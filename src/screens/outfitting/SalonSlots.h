#pragma once

#include "club/roster/Player.h"
#include "core/local/Localize.h"
#include "economy/CostText.h"
#include "ui/tabs/TabKinds.h"
#include "ui/widgets/ImageSelect.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIPlayerSlot;

// The style that is being tried on; empty when there is none.
Ref<ItemVal> TryOnHair();

// A style on offer. A tap has the selected player try it on.
class UIHairSelectSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIHairSelectSlot>& type);

  void Init(Ref<ItemVal> val);
  void UpdateUI();
  void OnButtonSelect();

  Handle<Image> showcaseImg;
  Handle<Label> numText;
  ImageSelect genderImage;
  Handle<Node> lockMark;

 private:
  Ref<ItemVal> _val;
};

// A player in the salon's list.
class UIHairSelectPlayerSlot : public Component {
 public:
  static void Describe(TypeBuilder<UIHairSelectPlayerSlot>& type);

  void Init(Ref<Player> player);
  void OnButtonSelect();
  void OnButtonDetail();

  Handle<UIPlayerSlot> slot;

 private:
  Ref<Player> _player;
};

// Gives the chosen style to the selected player. The price is one ticket; the coins are only shown.
class UISelectedHairInfo : public Component {
 public:
  static void Describe(TypeBuilder<UISelectedHairInfo>& type);

  void OnSelectedHairChange(Ref<ItemVal> item);
  void OnButtonBuy();

  CostTextMesh hairCost;
  TabSelectValue stateTab;  // 0 a style is chosen, 1 none.
  // The restyle button's label, which says what a press charges: nothing while a lesson runs.
  Handle<Localize> restyleLabel;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<ItemVal> _hair;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
