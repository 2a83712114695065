#pragma once

#include "club/sponsors/SponsorVal.h"
#include "core/events/Values.h"
#include "ui/tabs/TabKinds.h"
#include "ui/widgets/ImageSelect.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A sponsor with its demand and its grant at one grade.
class SponsorSlot : public Component {
 public:
  static void Describe(TypeBuilder<SponsorSlot>& type);

  Handle<Image> spLogo, bgImg;
  Handle<Label> spNameText, spWantsText, spGrantText;

 protected:
  SponsorSlot() = default;
  void Show(const Sponsor* row, int shownGrade);

  const Sponsor* sp = nullptr;
  int grade = 0;
};

// An open offer.
class UISponsorOffserSlot : public SponsorSlot {
 public:
  static void Describe(TypeBuilder<UISponsorOffserSlot>& type);

  void Init(const std::string& id, int shownGrade) { Show(Sponsor::dict.at(id), shownGrade); }
  // Signs the contract, if the league allows another.
  void OnButtonSelect();
};

// A contract, with the sponsor's mood.
class UISponsorListSlot : public SponsorSlot {
 public:
  // How much of the week until the next rating has passed.
  struct NextRating {
    static void Describe(TypeBuilder<NextRating>& type);

    void Show(int ticksLeft) const;

    Range gaugeRange;  // Widths.
    Handle<Node> nextRatingRect;
    Handle<Label> nextRationText;
  };

  static void Describe(TypeBuilder<UISponsorListSlot>& type);

  void Init(Ref<SponsorVal> contract);
  // Raises the grade.
  void OnButtonSelect();
  void OnButtonCancelContract();

  ImageSelect gradeImg;  // Bad, fair, good.
  std::vector<NextRating> nextRating;
  TabSelectValue stateTab;  // The grade cannot be raised yet, it can, it is the highest.

 private:
  Ref<SponsorVal> sponsor;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
