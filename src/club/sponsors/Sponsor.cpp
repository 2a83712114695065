/*
 * Describes sponsors and their demands to the data loader, checks their rows and words a demand
 * for the screen. The table kWantTexts links each kind of demand to its icon and name, and
 * GetWantsString builds the line from it.
 */
#include "club/sponsors/Sponsor.h"

#include <algorithm>

#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/DataRule.h"
#include "town/RowArt.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

using enum SponsorWantType;

namespace {

struct WantText {
  SponsorWantType type;
  const char* sprite;
  const char* nameKey;
  const char* ending = "";
};

// None has no row, so a demand of that kind reads as the "noExist" text. A new kind needs a row
// here to be shown.
constexpr WantText kWantTexts[] = {
    {FanNum, "fan", "wants_fan", " "},
    {WinNumPerWeek, "win", "wants_win"},
    {PlayNumPerWeek, "playNum", "wants_play"},
    {FanIncreaseNumPerWeek, "fanUp", "wants_fanUp"},
    {GiftRevenuePerWeek, "coinUp", "wants_coinUp"},
    {PlayerNum, "playerNum", "wants_playerNum"},
    {Rank, "rank", "wants_rank"},
};

}  // namespace

void Describe(EnumBuilder<SponsorWantType>& type) {
  type.Values<None, FanNum, WinNumPerWeek, PlayNumPerWeek, FanIncreaseNumPerWeek, GiftRevenuePerWeek, PlayerNum,
              Rank>();
}

void SponsorWant::Describe(TypeBuilder<SponsorWant>& type) {
  type.Fields<&SponsorWant::type, &SponsorWant::intValue, &SponsorWant::grantPerMonth>();
}

std::string SponsorWant::GetWantsString(int textStyle) const {
  // A style other than these two gives an empty string, before the kind is looked at.
  if (textStyle != kIconAmount && textStyle != kIconNameAmount) return "";
  const WantText* text = std::ranges::find(kWantTexts, type, &WantText::type);
  if (text == std::end(kWantTexts)) return Localization::Get("noExist");
  const std::string icon = Format("<size=150%><sprite=\"points\" name={0}></size>", text->sprite);
  if (textStyle == kIconAmount) return Format("{0} {1}", icon, intValue);
  // For a FanNum demand of 500 this gives the icon, the name, a colon and "500 ", the ending being
  // a space.
  return Format("{0} {1} : {2}{3}", icon, Localization::Get(text->nameKey), intValue, text->ending);
}

void SponsorAD::Describe(TypeBuilder<SponsorAD>& type) {
  type.Fields<&SponsorAD::consumeCond, &SponsorAD::effectOption, &SponsorAD::reward>();
}

void Sponsor::Describe(TypeBuilder<Sponsor>& type) {
  using T = Sponsor;
  type.Base<ModelList<Sponsor>>();
  type.Field<&T::nameCode>().Names("text");
  type.Fields<&T::logoSpr, &T::mainColor, &T::wantData, &T::ad, &T::unlockCond>();
  type.AfterLoad<&T::FindArt>();
  type.Check<&T::CheckData>(CheckedBy::DataCheck);
}

// The logo is found by the row's id.
void Sponsor::FindArt() { RowArt::FindIcon(logoSpr, id); }

void Sponsor::CheckData() const {
  CheckRule(!wantData.empty(), "a sponsor needs at least one grade");
  // With no grades the test never runs its body, so the first entry is not read from an empty
  // list.
  CheckRule(std::ranges::all_of(wantData, [&](const SponsorWant& want) { return want.type == wantData[0].type; }),
            "every grade must make the same kind of demand");
  // Rewards are indexed by the number of players, so two entries cover an empty cast and a single
  // player.
  CheckRule(ad.reward.size() >= 2, "an advert needs a reward without a player and one with");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
