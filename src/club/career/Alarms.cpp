/*
 * Judges the club's condition, income, training houses, line-up and retirements, and publishes the
 * results as career flags. Each helper only reads state and answers one yes-or-no question.
 * UpdateAlarms asks them all first, then writes the flags and their count, and raises the event
 * last, so listeners find the finished set.
 */
#include "club/career/Alarms.h"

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

bool MissesIncome(const UserData& career) {
  const bool lacksShop =
      career.field->GetHouseNum("hGift") == 0 && !SharedControl::IsLocked(House::dict.at("hGift01")->unlockCond);
  // A sponsor is missed only while a place is free at the current league stage and an offer is
  // waiting.
  const bool lacksSponsor =
      std::ssize(career.sponsor) < career.league->CurrentStage()->sponsorLimits && !career.sponsorOfferList.empty();
  return lacksShop || lacksSponsor;
}

bool MissesTrainingHouse(const Field& field) {
  using enum EffectType;
  return std::ranges::any_of(std::array{UpPowExp, UpCtrExp, UpAgiExp, UpChmExp}, [&](EffectType effect) {
    return field.GetHouseNumOfEffect(effect) == 0 && House::CanBuildHouseOf(effect);
  });
}

bool HasShortLineUp(const TeamVal& team) {
  // The pitcher counts as one more player, so kBatterCount batters without a pitcher are still
  // short, and the same batters with one are enough.
  return std::ssize(team.batting) + (team.pitcher != TeamVal::kNoPlayer) <= TeamVal::kBatterCount;
}

bool RetiresSoon(const Ref<Player>& player) {
  return SharedControlSB::Instance->IsRetirementInDay(player, PrefSoftBall::Instance->warnRetirementOfDay);
}

bool LacksSuccessor(const TeamVal& team) {
  return std::ranges::any_of(team.allPlayer, [&](const Ref<Player>& veteran) {
    // The veteran is in this list too, but retires soon himself and so never counts as his own
    // successor.
    return RetiresSoon(veteran) && std::ranges::none_of(team.allPlayer, [&](const Ref<Player>& mate) {
             return mate->stats->position == veteran->stats->position && !RetiresSoon(mate);
           });
  });
}

}  // namespace

void UpdateAlarms() {
  const UserData& career = *UserData::Instance;
  const TeamVal& team = *career.MyTeam();
  const std::pair<const char*, bool> alarms[] = {
      {Const::alarmCond, IsTired(team)},
      {Const::alarmCoin, MissesIncome(career)},
      {Const::alarmHouse, MissesTrainingHouse(*career.field)},
      {Const::alarmTeamPos, HasShortLineUp(team)},
      {Const::alarmRetirement, LacksSuccessor(team)},
  };
  int count = 0;
  for (const auto& [name, isRaised] : alarms) {
    career.flag->SetFlag(name, isRaised);
    count += isRaised;
  }
  // Unlike the flags above, this one holds how many alarms are raised, with 0 for none.
  career.flag->SetFlag(Const::newAlarmFlag, count);
  if (count > 0) Audio::PlayOneShot("warn");
  TycoonStateSB::Instance->OnNewAlarmOccur.Raise();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
