#include "screens/club/hub/UITeamInfo.h"

#include "club/career/UserData.h"
#include "club/match/PlayState.h"
#include "club/tables/Team.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

void ShowClub(const Team& row, bool isOwn, Handle<Label> name, Handle<Label> fullName, Handle<Image> mark) {
  const UserData& career = *UserData::Instance;
  if (name) name->SetText(isOwn ? career.GetTeamShortName() : row.defaultShortName);
  if (fullName) fullName->SetText(isOwn ? career.GetTeamFullName() : Localization::Get(row.defaultFullName));
  if (mark) mark->SetSprite(row.teamLogo);
}

}  // namespace

void UITeamInfo::Describe(TypeBuilder<UITeamInfo>& type) {
  using T = UITeamInfo;
  type.Base<Component>();
  type.OptionalFields<&T::homeName, &T::homeFullName, &T::homeMark, &T::awayName, &T::awayFullName, &T::awayMark>();
}

void UITeamInfo::OnEnabled() {
  if (!PlayState::Instance || !PlayState::Instance->homeTeam) return;
  const PlayState& match = *PlayState::Instance;
  ShowClub(*match.homeTeam->Const(), match.myTeamIsHome, homeName, homeFullName, homeMark);
  ShowClub(*match.awayTeam->Const(), !match.myTeamIsHome, awayName, awayFullName, awayMark);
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
  ShowClub(*Team::list.at(UserData::Instance->teamNum), true, teamShortNameText, nullptr, teamLogoImage);
}

void UITeamSimpleInfo::OnDisabled() {
  if (UserData::Instance) UserData::Instance->fan.RemoveListener(this, &UITeamSimpleInfo::UpdateFan);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
