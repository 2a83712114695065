/*
 * Turns a news entry into its localized line. ToString finds the row of the entry's type, fetches
 * the text under the row's key and fills in args, which for some types is a text key itself and is
 * localized first.
 */
#include "club/state/MessageEntry.h"

#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

using enum MessageType;

void Describe(EnumBuilder<MessageType>& type) {
  type.Values<RegularGameHour, RegularGameDay, SemifinalGameHour, SemifinalGameDay, FinalGameHour, FinalGameDay, Lose,
              Win, Retirement, ReturnRetirement, RecruitPlayer, NewSponsorOffer, NewAgreement, AgreementCancel, Draw>();
}

MessageEntry::MessageEntry(MessageType type, std::string args, std::string args2)
    : type(type), args(std::move(args)), args2(std::move(args2)) {}

std::string MessageEntry::ToString() const {
  constexpr struct {
    MessageType type;
    const char* key;
    // Rows that leave this out insert args unchanged. Set it for a type whose args holds a text
    // key, or the bare key would appear in the line.
    bool takesKey = false;
  } kLines[] = {
      {RegularGameHour, "msg_gameTimeHour"},
      {RegularGameDay, "msg_gameTimeDay"},
      {SemifinalGameHour, "msg_gameTimeHour2"},
      {SemifinalGameDay, "msg_gameTimeDay2"},
      {FinalGameHour, "msg_gameTimeHour4"},
      {FinalGameDay, "msg_gameTimeDay3"},
      {Lose, "msg_gameLose", true},
      {Win, "msg_gameWin", true},
      {Retirement, "msg_playerRetire"},
      {ReturnRetirement, "msg_playerReturn"},
      {RecruitPlayer, "msg_recruitComplete"},
      {NewSponsorOffer, "sponsorSuggest"},
      {NewAgreement, "msg_sponsorContract", true},
      {AgreementCancel, "msg_sponsorContractCancel", true},
      {Draw, "msg_gameDraw", true},
  };
  for (const auto& line : kLines) {
    // A Win entry fills the text of "msg_gameWin" with the localized text of args; a Retirement
    // entry fills its own with args as it stands.
    if (line.type == type) return Format(Localization::Get(line.key), line.takesKey ? Localization::Get(args) : args);
  }
  // Each MessageType has a row above, so this serves a type that is added without one.
  return EnumName(type);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
