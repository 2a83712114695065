/*
 * Answers the town's questions about the club from UserData::Instance and the player's own team,
 * so a career must be loaded before they are asked. Unlock checks come down to IsMet, one
 * condition at a time. Effects on a player run between two readings of an EffectMeter, so the
 * caller learns what really changed and not what the table promised. Characters that come in are
 * treated as Player.
 */
#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/GameCoreState.h"
#include "club/career/UserData.h"
#include "club/career/saves/SaveSlotData.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "club/tables/Team.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "people/PrefAdoptor.h"
#include "town/PrefTycoon.h"
#include "town/field/House.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

TeamVal& MyTeam() { return *UserData::Instance->MyTeam(); }

PlayerStats& StatsOf(const Ref<Character>& cha) { return *cha.As<Player>()->stats; }

// Limits are inclusive: a WinCount of 10 is met by the tenth win. A type without a case of its own
// counts as met, so it locks nothing.
bool IsMet(const UnlockCond& cond) {
  const UserData& career = *UserData::Instance;
  switch (cond.type) {
    case UnlockCondType::BuildHouse: return Field::Instance->IsHouseExist(cond.strValue, 0, true);
    case UnlockCondType::WinCount: return MyTeam().totalWinCount >= cond.intValue;
    case UnlockCondType::PlayerNum: return std::ssize(MyTeam().allPlayer) >= cond.intValue;
    case UnlockCondType::PlayCount: return MyTeam().totalPlayCount >= cond.intValue;
    case UnlockCondType::PlayTime: return career.timeTick.Value() >= cond.intValue;
    case UnlockCondType::HouseGrade: return Field::Instance->IsHouseExist(cond.strValue, cond.intValue, true);
    case UnlockCondType::LeagueNum: return career.league->stageNum >= cond.intValue;
    default: return true;
  }
}

// Grades and leagues count from 0 in the data and from 1 on screen, so an intValue of 2 reads as
// 3. Types without a text of their own show a dash.
std::string UnlockLine(const UnlockCond& cond) {
  switch (cond.type) {
    case UnlockCondType::None: return "";
    case UnlockCondType::PlayCount: return Format(Localization::Get("unlockCondPlayNum"), cond.intValue);
    case UnlockCondType::HouseGrade: return Format(Localization::Get("unLockCondHouseGrade"), cond.intValue + 1);
    case UnlockCondType::LeagueNum: return Format(Localization::Get("unLockCondLeagueNum"), cond.intValue + 1);
    default: return "-";
  }
}

// Everything that an effect can change. The fans stay whole, since a float cannot hold a large count exactly.
class EffectMeter {
 public:
  // Must be made before the first change, since it takes the starting values here.
  explicit EffectMeter(const PlayerStats& stats)
      : stats(stats), before(Read()), fansBefore(UserData::Instance->Fan()) {}

  EffectOptionTable Change() const {
    EffectOptionTable change = Read() - before;
    // Subtracted in 64 bits first. Above 16,777,216 a float skips odd numbers, so the gain of a
    // single fan could vanish between two float counts.
    change.fan = UserData::Instance->Fan() - fansBefore;
    return change;
  }

 private:
  // Whatever else an effect comes to change has to be read here too, or Change() will not report
  // it.
  EffectOptionTable Read() const {
    EffectOptionTable table;
    table.recoveryCnd = stats.currentCondition;
    table.pow = stats.powLevel;
    table.agi = stats.agiLevel;
    table.ctr = stats.ctrLevel;
    table.chm = stats.chmLevel;
    table.powExp = stats.powExp;
    table.agiExp = stats.agiExp;
    table.ctrExp = stats.ctrExp;
    table.chmExp = stats.chmExp;
    return table;
  }

  // Has to be declared before `before`, whose initial value comes from Read() through this
  // reference.
  const PlayerStats& stats;
  EffectOptionTable before;
  int64_t fansBefore;
};

// `sign` is 1 to give the levels and fans, and -1 to take them back.
void AddLastingEffects(PlayerStats& stats, const EffectOptionTable& table, int sign) {
  stats.powLevel += sign * TruncateToInt(table.pow);
  stats.agiLevel += sign * TruncateToInt(table.agi);
  stats.ctrLevel += sign * TruncateToInt(table.ctr);
  stats.chmLevel += sign * TruncateToInt(table.chm);
  UserData::Instance->SetFan(UserData::Instance->Fan() + sign * TruncateToInt(table.fan));
}

// Zero and negative amounts are skipped, so experience is never taken away here.
void AddExperience(Player& player, const EffectOptionTable& table) {
  if (table.powExp > 0) player.IncreasePowExp(table.powExp);
  if (table.agiExp > 0) player.IncreaseAgiExp(table.agiExp);
  if (table.ctrExp > 0) player.IncreaseCtrExp(table.ctrExp);
  if (table.chmExp > 0) player.IncreaseChmExp(table.chmExp);
}

}  // namespace

int SharedControlSB::GetTrainingHardType() { return UserData::Instance->trainingHardMode; }

// The mode is an index into this list, which is why UserData checks a loaded mode against the
// list's size.
int SharedControlSB::GetActRequireCond() { return PrefAdoptor::Instance->actRequireMinCond.at(GetTrainingHardType()); }

// The slot number is an index into Team::list. All three totals must be reached, and they come
// from SaveSlotData, not from the running career.
bool SharedControlSB::mIsAvailableSlot(int slotNum) {
  const Team::UnlockCond& needed = Team::list.at(slotNum)->unlockCond;
  const SaveSlotData& totals = *SaveSlotData::Instance;
  return totals.totalWinCount >= needed.winCount && totals.totalSeasonCompleteCount >= needed.seasonCompleteCount &&
         totals.totalSeasonWinCount >= needed.seasonWinCount;
}

// An empty list is not locked, as there is nothing left to meet.
bool SharedControlSB::mIsLocked(const std::vector<UnlockCond>& cond) { return !std::ranges::all_of(cond, IsMet); }

// A grade is asked of this one house: its id must contain strValue and its own grade must reach
// intValue, whatever else stands in town. Other conditions are judged as in mIsLocked.
bool SharedControlSB::mIsLockedHouseDependent(const Ref<HouseVal>& houseVal, const std::vector<UnlockCond>& cond) {
  return !std::ranges::all_of(cond, [&](const UnlockCond& one) {
    if (one.type != UnlockCondType::HouseGrade) return IsMet(one);
    return Contains(houseVal->houseID, one.strValue) && houseVal->Const()->grade >= one.intValue;
  });
}

std::string SharedControlSB::GetUnlockCondString(const std::vector<UnlockCond>& cond) {
  std::vector<std::string> lines;
  std::ranges::transform(cond, std::back_inserter(lines), UnlockLine);
  return Join(lines, "\n");
}

std::string SharedControlSB::GetLeagueNum(int num) { return Stage::GetLeagueName(num); }

std::string SharedControlSB::GetEffectOptionMagnitudeStr(float magnutude, float multiplier) {
  const Curve& limits = PrefTycoon::Instance->statExpGradeRate;
  const float value = magnutude * multiplier;
  // Both limits belong to the lower grade. With limits of 10 and 20, a value of 10 gives type 0,
  // 20 gives 1 and 21 gives 2, which are the texts effectUp1 to effectUp3.
  return GetEffectOptionMagnitudeGradeStr(value <= limits.Evaluate(0) ? 0 : value <= limits.Evaluate(1) ? 1 : 2);
}

std::string SharedControlSB::GetEffectOptionMagnitudeGradeStr(int type) {
  return Localization::Get(Format("effectUp{0}", type + 1));
}

void SharedControlSB::SetDataModifiedFlag(bool flag) { GameCoreState::isModified = flag; }

void SharedControlSB::SaveTycoonGame() {
  GameCoreState::Instance->SaveUserData();
  GameCoreState::Instance->SaveSaveSlotData();
}

// An event at tick 100 makes ticks 99, 100 and 101 unsafe.
bool SharedControlSB::IsSafeTick() {
  const UserData& career = *UserData::Instance;
  const auto isNear = [](int eventTick) { return std::abs(TimeTick::Tick() - eventTick) <= 1; };
  return !isNear(career.nextSnsEvent) && !isNear(career.nextSponsorADEvent) &&
         !isNear(career.nextForcedRetirementEvent);
}

int64_t SharedControlSB::GetJobPayBonus() { return UserData::Instance->GetFanBonus(); }

bool SharedControlSB::IsLeavingJob(const Ref<Character>& worker) {
  return IsRetirementInDay(worker, PrefSoftBall::Instance->warnRetirementOfDay);
}

void SharedControlSB::UnlinkWorker(const Ref<Character>& worker) { worker.As<Player>()->arbeitHouseID = 0; }

std::string SharedControlSB::GetConditionEmoticon(int condition) {
  return PlayerStats::GetConditionEmoticon(condition);
}

EffectOptionTable SharedControlSB::AdjustEffect(const Ref<Character>& cha, const EffectOptionTable& table,
                                                bool reqMinimumCond) {
  PlayerStats& stats = StatsOf(cha);
  const EffectMeter meter(stats);
  stats.AddCurrentCondition(TruncateToInt(table.recoveryCnd));
  // Tested after the recovery above, so an effect can lift the player over its own limit. With a
  // limit of 30 and a condition of 25, a recovery of 10 lets the levels, fans and experience
  // through, while one of 5 only reaches 30 and does not.
  if (!reqMinimumCond || stats.currentCondition > PrefSoftBall::Instance->houseReqStatUpCond) {
    AddLastingEffects(stats, table, 1);
    AddExperience(*cha.As<Player>(), table);
  }
  TycoonStateAD::OnStatUpdate.Raise(cha);
  return meter.Change();
}

// Condition is added here too, so no wearable item should restore any.
EffectOptionTable SharedControlSB::RemoveEffect(const Ref<Character>& cha, const EffectOptionTable& table) {
  PlayerStats& stats = StatsOf(cha);
  const EffectMeter meter(stats);
  stats.AddCurrentCondition(TruncateToInt(table.recoveryCnd));
  // Levels and fans go back, but experience gained through AdjustEffect stays with the player.
  AddLastingEffects(stats, table, -1);
  TycoonStateAD::OnStatUpdate.Raise(cha);
  return meter.Change();
}

int SharedControlSB::GetMyCharacterCount() { return static_cast<int>(MyTeam().allPlayer.size()); }

Ref<Character> SharedControlSB::GetMyCharacterOf(int index) { return MyTeam().allPlayer.at(index); }

Ref<Character> SharedControlSB::GetCharacer(int uid) { return MyTeam().GetPlayerFromUID(uid); }

bool SharedControlSB::IsRetirementInDay(const Ref<Character>& cha, int day) {
  // With 48 ticks a day, 3 days and now at 1000, a retirement at 1143 counts and one at 1144 does
  // not. One that is already overdue counts as well.
  return cha.As<Player>()->RetirementTick() < TimeTick::Tick() + day * PrefTycoon::Instance->tickPerDay;
}

bool SharedControlSB::IsEntryPlayer(const Ref<Character>& cha) { return Holds(MyTeam().MakeEntryList(), cha->uid); }

// People with a charUID of 0 or more leave the entry list as it is.
void SharedControlSB::RemovePeopleFromField(const Ref<People>& people) {
  if (people->charUID < 0) UserData::Instance->peopleEntryPlayer.Remove(people->uid);
}

int SharedControlSB::GetRetirementPeopleFromTeam() {
  return static_cast<int>(UserData::Instance->retiredPlayers.size());
}

int SharedControlSB::GetCondition(const Ref<Character>& cha) { return StatsOf(cha).currentCondition; }

void SharedControlSB::ConsumeCondition(const Ref<Character>& cha, int cond) { StatsOf(cha).AddCurrentCondition(-cond); }

// Can fall below zero, since a club may hold more players than its living rooms have beds: 2 rooms
// of 4 and 9 players give -1.
int SharedControlSB::RemainPlayerForRecruit() {
  return Field::Instance->GetHouseNum("hLiving") * PrefSoftBall::Instance->capacityPerLivingRoom -
         GetMyCharacterCount();
}

// The stage sets a figure only for houses with "Gift" in their id; others get 0.
int SharedControlSB::GetBuildLimitCount(const std::string& houseID) {
  return Contains(houseID, "Gift") ? UserData::Instance->league->CurrentStage()->giftShopSize : 0;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
