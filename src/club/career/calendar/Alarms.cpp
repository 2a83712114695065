/*
 * Tests the player's club and town for shortcomings and stores each answer as a flag of the
 * career. UpdateAlarms runs the tests on the player's own club and on the career's field, sponsors
 * and offers, writes one flag for each alarm and then their number, and last raises the event for
 * its listeners. Init must have run on the career first, since the flags are written through the
 * Flag that it makes.
 */
#include "club/career/calendar/Alarms.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Const.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "core/audio/Audio.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

bool IsTired(const TeamVal& team) {
  constexpr float kTiredCondition = 500;
  return team.GetAverageCond() < kTiredCondition;
}

bool HasShortLineUp(const TeamVal& team) {
  // A full line-up is kBatterCount batters and a pitcher, one more than kBatterCount, so a total
  // equal to kBatterCount is still one short.
  return std::ssize(team.batting) + (team.pitcher != TeamVal::kNoPlayer) <= TeamVal::kBatterCount;
}

bool RetiresSoon(const Ref<Player>& player) {
  return SharedControlSB::Instance->IsRetirementInDay(player, PrefSoftBall::Instance->warnRetirementOfDay);
}

bool LacksSuccessor(const TeamVal& team) {
  // The mate must stay on himself: two veterans of one position who both retire soon do not cover
  // each other, and the alarm is raised.
  return std::ranges::any_of(team.allPlayer, [&](const Ref<Player>& veteran) {
    return RetiresSoon(veteran) && std::ranges::none_of(team.allPlayer, [&](const Ref<Player>& mate) {
             return mate->stats->position == veteran->stats->position && !RetiresSoon(mate);
           });
  });
}

}  // namespace

bool LacksGiftShop() {
  return UserData::Instance->field->GetHouseNum("hGift") == 0 &&
         !SharedControl::IsLocked(House::dict.at("hGift01")->unlockCond);
}

bool LacksSponsor() {
  const UserData& career = *UserData::Instance;
  return std::ssize(career.sponsor) < career.league->CurrentStage()->sponsorLimits && !career.sponsorOfferList.empty();
}

bool LacksHouseOf(EffectType effect) {
  return UserData::Instance->field->GetHouseNumOfEffect(effect) == 0 && House::CanBuildHouseOf(effect);
}

void UpdateAlarms() {
  const UserData& career = *UserData::Instance;
  const TeamVal& team = *career.MyTeam();
  const std::pair<const char*, bool> alarms[] = {
      {Const::alarmCond, IsTired(team)},
      {Const::alarmCoin, LacksGiftShop() || LacksSponsor()},
      {Const::alarmHouse, std::ranges::any_of(kExperienceEffects, LacksHouseOf)},
      {Const::alarmTeamPos, HasShortLineUp(team)},
      {Const::alarmRetirement, LacksSuccessor(team)},
  };
  int count = 0;
  for (const auto& [name, isRaised] : alarms) {
    career.flag->SetFlag(name, isRaised);
    count += isRaised;
  }
  // This flag holds the number of raised alarms, not just 0 or 1.
  career.flag->SetFlag(Const::newAlarmFlag, count);
  if (count > 0) Audio::PlayOneShot("warn");
  TycoonStateSB::Instance->OnNewAlarmOccur.Raise();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
