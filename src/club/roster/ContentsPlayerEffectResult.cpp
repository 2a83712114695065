/*
 * Turns the changes in a player's figures into one line of icons and signed numbers, leaving out
 * those that are 0. The order of the table is the order in the text.
 */
#include "club/roster/ContentsPlayerEffectResult.h"

#include "club/career/UserData.h"
#include "engine/base/Format.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

std::string ContentsPlayerEffectResult::GetString(bool includeCondition) const {
  const std::pair<const char*, int> changes[] = {{"str", powExp}, {"ctr", ctrExp}, {"dex", agiExp},
                                                 {"chm", chmExp}, {"strUp", pow},  {"ctrUp", ctr},
                                                 {"dexUp", agi},  {"chmUp", chm},  {"fan", fan}};
  std::string text;
  if (includeCondition && cond != 0) text = Format("{0}{1:+#;-#;+0} ", GetConditionEmoticon(), cond);
  for (const auto& [icon, change] : changes) {
    // A change of 5 prints as "+5" and one of -3 as "-3", each followed by a space that separates
    // the entries.
    if (change != 0) text += Format("<sprite=\"points\" name={0}>{1:+#;-#;+0} ", icon, change);
  }
  return text;
}

std::string ContentsPlayerEffectResult::GetConditionEmoticon() const {
  const Ref<Player> player = UserData::Instance->MyTeam()->GetPlayerFromUID(uid);
  // The uid must belong to the user's club. The icon shows the player's condition at the time of
  // the call.
  return PlayerStats::GetConditionEmoticon(player->stats->currentCondition);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
