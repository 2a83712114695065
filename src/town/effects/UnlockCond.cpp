/*
 * Words an unlock condition for display, with one pattern per kind. BuildHouse and HouseGrade read
 * strValue, and all the kinds except None and BuildHouse read intValue. Nothing here tests whether
 * the condition is met.
 */
#include "town/effects/UnlockCond.h"

#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/SharedControl.h"
#include "town/clock/TimeTick.h"
#include "town/field/House.h"

namespace VellPackage::Tycoon {

using enum UnlockCondType;

namespace {

// Takes an id or a family alike, and returns the text unchanged when no house matches, so the line
// still names something.
std::string HouseName(const std::string& idOrFamily) {
  const House* house = House::FindRowOrFamily(idOrFamily);
  return house ? Localization::Get(house->nameCode) : idOrFamily;
}

std::string Labelled(const char* key, FormatArgument value) {
  return Format("{0} : {1}", Localization::Get(key), value);
}

}  // namespace

void Describe(EnumBuilder<UnlockCondType>& type) {
  type.Values<None, BuildHouse, WinCount, PlayerNum, PlayCount, PlayTime, HouseGrade, LeagueNum>();
}

void UnlockCond::Describe(TypeBuilder<UnlockCond>& type) {
  using T = UnlockCond;
  type.Field<&T::type>();
  type.Field<&T::strValue>().Names("house");
  type.Field<&T::intValue>();
}

std::string UnlockCond::ToString() const {
  // Leaving out a default case lets compilers warn when a new kind is not handled; the return
  // after the switch covers values outside the enumeration.
  switch (type) {
    case None: return Localization::Get("noExist");
    // The translated text is itself the pattern, so each translation needs a placeholder for the
    // house name.
    case BuildHouse: return Format(Localization::Get("buildHouse"), HouseName(strValue));
    case WinCount: return Labelled("winCount", intValue);
    case PlayerNum: return Labelled("wants_playerNum", intValue);
    case PlayCount: return Labelled("wants_play", intValue);
    case PlayTime: return Labelled("playTime", TimeTick::GetTimeString(intValue));
    case HouseGrade: return Format("{0} {1}: {2}", HouseName(strValue), Localization::Get("grade"), intValue);
    case LeagueNum: return Labelled("leagueEnter", SharedControl::Instance->GetLeagueNum(intValue));
  }
  return "";
}

}  // namespace VellPackage::Tycoon
