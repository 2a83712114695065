/*
 * Holds the display and action helpers that the job list and the detail page share, so both show a
 * house, its pay and its progress alike.
 */
#include "screens/jobs/JobView.h"

#include "club/career/UserData.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/club/ClubScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void JobView::ShowHouse(const HouseVal& house) const {
  imgHouse->SetSprite(house.Const()->showcaseSprite);
  title->SetText(Localization::Get(house.Const()->nameCode));
}

void JobView::ShowProgress(const ArbeitPlayer& job) const {
  termText->SetText(job.GetRemainTimeToString());
  // Only x is scaled, so a share of 0.25 draws the gauge at a quarter of its width.
  gauge->SetLocalScale({job.GetPercentTime(), 1, 1});
}

int WorkerCount(const HouseVal& house) { return std::ssize(house.arbeitPlayer.playerList()); }

std::string PayText(const Cost& pay) { return pay.ToString(false, true); }

std::string FanBonusLine() {
  const int64_t bonus = UserData::Instance->GetFanBonus();
  if (bonus < 1) return {};
  return Format("{0} : <color=yellow>+<sprite=\"points\" name=coins>{1}</color>", Localization::Get("fanBonus"), bonus);
}

void RunJobStep(const Ref<HouseVal>& house, bool (HouseVal::*step)()) {
  // A null house is skipped, and a step that returns false leaves the career unmarked.
  if (house && (*house.*step)()) MarkCareerModified();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
