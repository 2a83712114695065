/*
 * Draws the offer and contract slots and carries out what their buttons do to the career. Show
 * fills the part both kinds share and leaves the row and grade in sp and grade, which the button
 * handlers use later. Signing, raising and cancelling change UserData first, then mark the career
 * as modified and raise the static events that make the lists redraw.
 */
#include "screens/sponsors/SponsorSlots.h"

#include <algorithm>

#include "club/career/UserData.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Stage.h"
#include "core/audio/Audio.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/club/ClubScreens.h"
#include "screens/sponsors/MenuSponsor.h"
#include "screens/sponsors/ModalSponsorAgreement.h"
#include "town/PrefTycoon.h"
#include "ui/modal/MenuModal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The values are the indices that UISponsorListSlot::Init selects in stateTab, so their order has
// to match the tabs.
enum RaiseState { kNotYet, kRaisable, kTopGrade };

// Grades count from 0, so three entries in wantData give a top grade of 2.
int TopGrade(const Sponsor& sponsor) { return std::ssize(sponsor.wantData) - 1; }

void ShowAgreement(const Ref<SponsorVal>& contract, ModalSponsorAgreement::Kind kind) {
  MenuManager::Instance->OpenObject<ModalSponsorAgreement>("modalSponsorAgreement")->Init(contract, kind);
}

// The contract is still read for its name after it has left the list, so the caller must pass a
// reference of its own, not the list's element.
void Cancel(const Ref<SponsorVal>& contract) {
  std::erase(UserData::Instance->sponsor, contract);
  MarkCareerModified();
  MenuSponsor::OnSponsorListStateChange.Raise();
  TycoonStateSB::Instance->NewMessage({MessageType::AgreementCancel, contract->Const()->nameCode});
}

}  // namespace

void SponsorSlot::Describe(TypeBuilder<SponsorSlot>& type) {
  using T = SponsorSlot;
  type.Base<Component>();
  type.Fields<&T::spLogo, &T::bgImg, &T::spNameText, &T::spWantsText, &T::spGrantText>();
}

void SponsorSlot::Show(const Sponsor* row, int shownGrade) {
  sp = row;
  grade = shownGrade;
  // Uses at, so a grade outside the sponsor's table fails here instead of reading past its end.
  const SponsorWant& want = sp->wantData.at(grade);
  spLogo->SetSprite(sp->logoSpr);
  bgImg->SetColor(sp->mainColor);
  spNameText->SetText(Localization::Get(sp->nameCode));
  spWantsText->SetText(want.GetWantsString(SponsorWant::kIconNameAmount));
  spGrantText->SetText(Format("{0} <sprite=\"points\" name=coins> {1:n0}/{2}", Localization::Get("grant"),
                              want.grantPerMonth, Localization::Get("week")));
}

void UISponsorOffserSlot::Describe(TypeBuilder<UISponsorOffserSlot>& type) {
  type.Base<SponsorSlot>();
  type.Methods<&UISponsorOffserSlot::OnButtonSelect>();
}

void UISponsorOffserSlot::OnButtonSelect() {
  UserData& career = *UserData::Instance;
  // The limit is inclusive: with a limit of 3, a club holding 2 may sign a third, and one holding
  // 3 gets the message and keeps the offer.
  if (std::ssize(career.sponsor) >= career.league->CurrentStage()->sponsorLimits) {
    OpenModal("modalSimple", {.title = Localization::Get("agreement"),
                              .message = Localization::Get("noMoreSponsor"),
                              .yesCaption = Localization::Get("ok")});
    return;
  }
  const Ref<SponsorVal> contract = MakeRef<SponsorVal>(sp);
  // Removes each entry equal to this id, so a duplicate of the offer would go too.
  std::erase(career.sponsorOfferList, sp->id);
  career.sponsor.push_back(contract);
  contract->ResetRatingReference();

  Audio::PlayOneShot("clap");
  ShowAgreement(contract, ModalSponsorAgreement::kSigned);
  // Reads sp before the events are raised, because the redraw may hand this slot the next offer.
  TycoonStateSB::Instance->NewMessage({MessageType::NewAgreement, sp->nameCode});
  MarkCareerModified();
  MenuSponsor::OnSponsorOfferStateChange.Raise();
  MenuSponsor::OnSponsorListStateChange.Raise();
}

void UISponsorListSlot::NextRating::Describe(TypeBuilder<NextRating>& type) {
  type.Fields<&NextRating::gaugeRange, &NextRating::nextRatingRect, &NextRating::nextRationText>();
}

// With 7 ticks left of a 28-tick week, passed is 0.75 and the bar takes three quarters of its
// range. The cast keeps the division from dropping the fraction. Days round down: at 4 ticks a
// day, 7 left read as 1, and an overdue, negative count reads as 0.
void UISponsorListSlot::NextRating::Show(int ticksLeft) const {
  const PrefTycoon& calendar = *PrefTycoon::Instance;
  const float passed = 1 - static_cast<float>(ticksLeft) / calendar.tickPerWeek;
  nextRatingRect->SetSizeDelta({gaugeRange.Lerp(passed), nextRatingRect->SizeDelta().y});
  // A rating that is due waits for noon.
  const int days = std::max(ticksLeft, 0) / calendar.tickPerDay;
  nextRationText->SetText(Format("{0}:{1}{2}", Localization::Get("nextRating"), days, Localization::Get("day")));
}

void UISponsorListSlot::Describe(TypeBuilder<UISponsorListSlot>& type) {
  using T = UISponsorListSlot;
  type.Base<SponsorSlot>();
  type.Fields<&T::gradeImg, &T::nextRating, &T::stateTab>();
  type.Methods<&T::OnButtonSelect, &T::OnButtonCancelContract>();
}

void UISponsorListSlot::Init(Ref<SponsorVal> contract) {
  sponsor = std::move(contract);
  // Has to come first, since it sets the sp and grade that the tab choice below reads.
  Show(sponsor->Const(), sponsor->currentGrantGrade);
  // Shifts a mood that starts at -1 to an image index: -1 gives 0, the bad image, and 1 gives 2,
  // the good one.
  gradeImg.Select(sponsor->currentSatisfy + 1);
  // The top grade is tested first, so IsUpgradable is not asked when there is no higher grade to
  // reach.
  stateTab.Select(grade >= TopGrade(*sp) ? kTopGrade : sponsor->IsUpgradable() ? kRaisable : kNotYet);
  for (const NextRating& gauge : nextRating) gauge.Show(sponsor->nextRatingTick - TimeTick::Tick());
}

void UISponsorListSlot::OnButtonSelect() {
  // Taken before the grade changes, to tell afterwards whether the new grade asks for a different
  // kind of thing.
  const SponsorWantType oldDemand = sponsor->CurrentWant().type;
  // Counts from the grade the slot shows and stops at the top: with a top of 2, grade 1 becomes 2
  // and grade 2 stays.
  sponsor->currentGrantGrade = std::min(grade + 1, TopGrade(*sp));
  if (sponsor->CurrentWant().type != oldDemand) sponsor->ResetRatingReference();
  // Emptied before MakeRating, so nothing cached under the former grade is there when the new
  // rating is made.
  sponsor->satisfyCache.clear();
  sponsor->MakeRating();
  // Starts a full week from now, whatever was left of the old one.
  sponsor->nextRatingTick = TimeTick::Tick() + PrefTycoon::Instance->tickPerWeek;

  ShowAgreement(sponsor, ModalSponsorAgreement::kRaised);
  MarkCareerModified();
  MenuSponsor::OnSponsorListStateChange.Raise();
}

// The callback holds its own reference to the contract instead of using this slot, which a redraw
// may bind to another contract before the player answers.
void UISponsorListSlot::OnButtonCancelContract() {
  OpenModal("modal", {.title = Localization::Get("cancelContranct"),
                      .message = Localization::Get("cancelContranctDesc"),
                      .yesCaption = Localization::Get("yes"),
                      .noCaption = Localization::Get("no"),
                      .yesCallback = [contract = sponsor] { Cancel(contract); }});
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
