#pragma once

#include "ui/menu/tweens/MenuWithTween.h"

namespace engine {
class Image;
class Label;
class TimelinePlayer;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class SponsorVal;

// "modalSponsorAgreement": the terms of a contract that was just signed or raised.
class ModalSponsorAgreement : public MenuWithTween<ModalSponsorAgreement> {
 public:
  enum Kind { kSigned, kRaised };

  static void Describe(TypeBuilder<ModalSponsorAgreement>& builder);

  void Init(Ref<SponsorVal> contract, Kind kind);
  void OnButtonClose() { CloseMenu(); }

  Handle<Image> teamLogo, sponsorLogo;
  Handle<Label> typeText, titleText, requireText, grantText;
  Handle<TimelinePlayer> animPD;
  Handle<Node> showcasePlayerAnchor;

 private:
  void UpdateUI();

  Ref<SponsorVal> val;
  Kind type = kSigned;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
