#pragma once

#include "club/sponsors/SponsorVal.h"
#include "engine/scene/Component.h"
#include "town/field/HouseVal.h"
#include "ui/widgets/ImageSelect.h"

namespace engine {
class Label;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A living room on the club's detail screen, with the players that it holds.
class UITeamDetailLivingHouse : public Component {
 public:
  static void Describe(TypeBuilder<UITeamDetailLivingHouse>& type);

  Handle<Label> capacityText;

 protected:
  void OnEnabled() override;
};

// A gift shop there, with its takings.
class UITeamDetailGiftShop : public Component {
 public:
  static void Describe(TypeBuilder<UITeamDetailGiftShop>& type);

  void Init(int uid);

  Handle<Image> giftShopImg;
  Handle<Label> revenueText;

 private:
  Ref<HouseVal> houseVal;
};

// A sponsor there, with its mood and its grant.
class UITeamDetailSponsor : public Component {
 public:
  static void Describe(TypeBuilder<UITeamDetailSponsor>& type);

  void Init(Ref<SponsorVal> contract);

  Handle<Image> teamLogo;
  Handle<Label> grantText;
  ImageSelect rateImg;

 private:
  Ref<SponsorVal> sponsor;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
