/*
 * Turns a club id into names and a logo and writes them to widgets, skipping null handles. The
 * user's club takes its names from UserData; other clubs' names and every logo come from
 * Team::dict, which must hold the id.
 */
#include "screens/comparison/ClubLabels.h"

#include "club/career/UserData.h"
#include "club/tables/Team.h"
#include "core/local/Localization.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

bool IsMyClub(const std::string& id) { return id == UserData::Instance->MyTeam()->id; }

std::string ClubShortName(const std::string& id) {
  return IsMyClub(id) ? UserData::Instance->GetTeamShortName() : Team::dict.at(id)->defaultShortName;
}

std::string ClubFullName(const std::string& id) {
  // Another club's full name is stored as a localization key, whereas its short name is used as it
  // stands.
  return IsMyClub(id) ? UserData::Instance->GetTeamFullName() : Localization::Get(Team::dict.at(id)->defaultFullName);
}

void ShowClubLogo(Handle<Image> image, const std::string& id) {
  if (!image) return;
  image->SetSprite(Team::dict.at(id)->teamLogo);
  if (!image->keepAspect) image->SetNativeSize();
}

void ShowClub(const std::string& id, Handle<Image> logo, Handle<Label> shortName, Handle<Label> fullName) {
  ShowClubLogo(logo, id);
  if (shortName) shortName->SetLiteralText(ClubShortName(id));
  if (fullName) fullName->SetLiteralText(ClubFullName(id));
}

void WriteIfPresent(Handle<Label> label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowIfPresent(Handle<Node> node, bool shown) {
  if (node) node->SetActive(shown);
}

void ShowShare(Handle<Node> bar, float own, float other) {
  // With 30 against 10 the bar is scaled to 0.75. When both are zero the divisor becomes 1, so the
  // scale is 0 and not the result of dividing zero by zero.
  const float sum = own + other;
  if (bar) bar->SetLocalScale({Clamp01(own / (sum > 0 ? sum : 1)), 1, 1});
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
