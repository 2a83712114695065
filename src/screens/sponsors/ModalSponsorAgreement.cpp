/*
 * Shows the terms of a contract beside both logos and a posed player. The opener calls Init, which
 * stores the contract and the kind, fills the texts and then poses the club's first player. The
 * terms are read from the contract's current demand, so a raise has to be applied before Init
 * runs.
 */
#include "screens/sponsors/ModalSponsorAgreement.h"

#include "club/sponsors/SponsorVal.h"
#include "core/local/Localization.h"
#include "engine/animation/timeline/TimelinePlayer.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/club/ClubScreens.h"
#include "screens/comparison/ClubLabels.h"
#include "screens/cutscene/Still.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void ModalSponsorAgreement::Describe(TypeBuilder<ModalSponsorAgreement>& builder) {
  using T = ModalSponsorAgreement;
  builder.Base<MenuWithTween>();
  builder.Fields<&T::teamLogo, &T::sponsorLogo, &T::typeText, &T::titleText, &T::requireText, &T::grantText, &T::animPD,
                 &T::showcasePlayerAnchor>();
  builder.Methods<&T::OnButtonClose>();
}

// Stores both arguments before UpdateUI, which reads them from the fields.
void ModalSponsorAgreement::Init(Ref<SponsorVal> contract, Kind kind) {
  constexpr float kPoseSecond = 1;
  val = std::move(contract);
  type = kind;
  UpdateUI();
  const PlayerList& players = OwnClub().allPlayer;
  // A club without players leaves the showcase unposed, since front() on an empty list is
  // undefined.
  if (!players.empty()) PoseStill(*players.front(), showcasePlayerAnchor, *animPD, kPoseSecond);
}

void ModalSponsorAgreement::UpdateUI() {
  const Sponsor& sponsor = *val->Const();
  const SponsorWant& want = val->CurrentWant();
  ShowClubLogo(teamLogo, OwnClub().id);
  sponsorLogo->SetSprite(sponsor.logoSpr);
  // Only the heading depends on the kind; the terms below are built the same way for a signing and
  // a raise.
  typeText->SetText(type == kSigned ? Localization::Get("sponsorAgreement") : Localization::Get("sponsorAgreement2"));
  titleText->SetText(Format(Localization::Get("msg_sponsorContract"), Localization::Get(sponsor.nameCode)));
  requireText->SetText(
      Format("{0} {1}", Localization::Get("requirement"), want.GetWantsString(SponsorWant::kIconNameAmount)));
  // The amount goes out unscaled beside the "week" text, whatever the field's name suggests.
  grantText->SetText(Format("{0} <sprite=\"points\" name=coins>{1:n0} /{2}", Localization::Get("grant"),
                            want.grantPerMonth, Localization::Get("week")));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
