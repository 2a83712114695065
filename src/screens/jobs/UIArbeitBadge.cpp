/*
 * Keeps the job button's badge showing how many jobs are finished. The list of job houses is
 * fetched on enabling and again when buildings change, and each clock tick counts the finished
 * jobs in that stored list. Nothing is fetched or counted until jobs are open. A second component
 * shows the new mark while the tutorial flag is 0.
 */
#include "screens/jobs/UIArbeitBadge.h"

#include <algorithm>

#include "club/career/UserData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "town/view/FieldManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Stage 0 keeps jobs closed; from stage 1 on they are open.
bool AreJobsOpen() { return UserData::Instance->league->stageNum > 0; }

}  // namespace

void UIArbeitBadge::Describe(TypeBuilder<UIArbeitBadge>& type) {
  type.Base<Component>();
  type.Fields<&UIArbeitBadge::arbeitBtnObj, &UIArbeitBadge::badgeObj, &UIArbeitBadge::countText>();
}

void UIArbeitBadge::OnEnabled() {
  arbeitBtnObj->SetActive(AreJobsOpen());
  UpdateBuildActive();
  UserData::Instance->timeTick.AddListener(this, &UIArbeitBadge::UpdateArbeitActive);
  FieldManager::OnBuildingChange.AddListener(this, &UIArbeitBadge::UpdateBuildActive);
}

void UIArbeitBadge::OnDisabled() {
  UserData::Instance->timeTick.RemoveListener(this, &UIArbeitBadge::UpdateArbeitActive);
  FieldManager::OnBuildingChange.RemoveListenersOf(this);
}

void UIArbeitBadge::UpdateBuildActive() {
  if (AreJobsOpen()) arbeitHouseList = Field::Instance->GetArbeitHouses();
}

void UIArbeitBadge::UpdateArbeitActive(int) {
  const auto isDone = [](const Ref<HouseVal>& house) { return house->arbeitPlayer.CheckArbeitComplete(); };
  // Closed jobs give 0, which hides the badge; two finished houses out of five give 2.
  UpdateBadge(AreJobsOpen() ? std::ranges::count_if(arbeitHouseList, isDone) : 0);
}

void UIArbeitBadge::UpdateBadge(int count) {
  badgeObj->SetActive(count > 0);
  countText->SetText(std::to_string(count));
}

void UIArbeitNewBadge::Describe(TypeBuilder<UIArbeitNewBadge>& type) {
  type.Base<Component>();
  type.Field<&UIArbeitNewBadge::_newBadge>();
}

void UIArbeitNewBadge::OnEnabled() { _newBadge->SetActive(Flag::Instance->GetFlag("tutoArbeit") == 0); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
