/*
 * Shows clubs by logo and name, either the two of the current match or the user's own with its fan
 * count. Both components draw the clubs when enabled; the own club's badge also listens to the fan
 * count for as long as it is enabled.
 */
#include "screens/club/hub/UITeamInfo.h"

#include "club/career/UserData.h"
#include "club/match/PlayState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/comparison/ClubLabels.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void UITeamInfo::Describe(TypeBuilder<UITeamInfo>& type) {
  using T = UITeamInfo;
  type.Base<Component>();
  type.OptionalFields<&T::homeName, &T::homeFullName, &T::homeMark, &T::awayName, &T::awayFullName, &T::awayMark>();
}

void UITeamInfo::OnEnabled() {
  // Without a match or a home club the widgets keep what the template gave them.
  if (!PlayState::Instance || !PlayState::Instance->homeTeam) return;
  const PlayState& match = *PlayState::Instance;
  ShowClub(match.homeTeam->id, homeMark, homeName, homeFullName);
  ShowClub(match.awayTeam->id, awayMark, awayName, awayFullName);
}

void UITeamSimpleInfo::Describe(TypeBuilder<UITeamSimpleInfo>& type) {
  using T = UITeamSimpleInfo;
  type.Base<Component>();
  type.Fields<&T::teamLogoImage, &T::teamShortNameText, &T::fanText>();
}

// A first scene is enabled before there is a career.
void UITeamSimpleInfo::OnEnabled() {
  if (!UserData::Instance) return;
  UserData::Instance->fan.AddListener(this, &UITeamSimpleInfo::UpdateFan);
  ShowClub(UserData::Instance->MyTeam()->id, teamLogoImage, teamShortNameText, nullptr);
}

void UITeamSimpleInfo::OnDisabled() {
  // Pairs with the AddListener in OnEnabled. The career can be gone by now, and its listeners with
  // it.
  if (UserData::Instance) UserData::Instance->fan.RemoveListener(this, &UITeamSimpleInfo::UpdateFan);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
