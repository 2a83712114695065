/*
 * Holds the career that is saved: Describe lists its fields with the limits a value must keep, and
 * Init makes a running game of a new or loaded record. Init fills what is absent and points the
 * global services, people, items and field at this career, so the rest of the game works on it
 * through them. While the game runs, the last uids live in static counters of their classes and
 * return to the record through StoreUidCounters. The getters at the end work out names, dates and
 * player values on demand.
 */
#include "club/career/UserData.h"

#include <climits>

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/Milestones.h"
#include "club/sponsors/SponsorVal.h"
#include "club/tables/Const.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "club/tables/Team.h"
#include "core/local/Localization.h"
#include "core/platform/Debug.h"
#include "engine/base/Format.h"
#include "engine/base/clock/WallClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "people/PrefAdoptor.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// A record that was loaded is kept; only a null one is replaced by an empty one.
template <class T>
void MakeIfAbsent(Ref<T>& record) {
  if (!record) record = MakeRef<T>();
}

}  // namespace

// Far beyond any career, and far enough below the largest int that the rules can add seasons to it.
int64_t UserData::LatestTick() { return 1 << 28; }

namespace {

// An event that is never due is set at half the largest int.
constexpr double kLatestEventTick = 1 << 30;
// Each new uid is the last one plus one.
constexpr double kLargestUid = 1 << 30;
// Coins, gems and fans are added and multiplied in 64 bits.
constexpr int64_t kMostPoints = int64_t{1} << 53;

bool IsAmount(const UserData&, const ObservableLong& amount) {
  return amount.Value() >= -kMostPoints && amount.Value() <= kMostPoints;
}
bool IsCount(const UserData&, const ObservableInt& count) { return count.Value() >= 0; }
bool IsTick(const UserData&, const ObservableInt& tick) {
  return tick.Value() >= 0 && tick.Value() <= UserData::LatestTick();
}
// Bounded by the clubs the career holds, since teamNum is used as an index into them.
bool IsOwnClub(const UserData& career, const int& club) { return club >= 0 && club < std::ssize(career.teamDatas); }
bool IsTrainingMode(const UserData&, const int& mode) {
  return mode >= 0 && mode < std::ssize(PrefAdoptor::Instance->actRequireMinCond);
}

// A day of the season: the league's games, then the play-offs. Before version 1 a season above stage 3 had 36 league
// games, which the load shortens.
bool IsSeasonDay(const UserData& career, const Ref<League>& league) {
  // An old season ran over days 0 to 37, 36 league games and two days of play-offs. Such a day has
  // to pass here, because VersionMatch_0to1 shortens it only later, in Init.
  constexpr int kLastUnchangedStage = 3, kOldSeasonDays = 38;
  // A career without a league passes, as InitLeague makes one.
  if (!league) return true;
  const bool isOld = career.coreDataVersion == 0 && league->stageNum > kLastUnchangedStage;
  const int days = std::max(league->CurrentStage()->regularGameSize, isOld ? kOldSeasonDays : 0);
  return league->currentGameNum >= 0 && league->currentGameNum < days;
}

// A club has no more players than the town has beds, as hiring keeps it, or than it was founded with.
bool IsHousedClub(const UserData& career, const Ref<TeamVal>& club) {
  if (!club || !career.field) return true;
  const auto rooms = std::ranges::count_if(
      career.field->houseDatas, [](const Ref<HouseVal>& house) { return house && house->houseID == "hLiving"; });
  // With 3 living rooms of 4 beds the limit is 12. Without any room it is kPositionCount, so a
  // newly founded club still passes.
  const int64_t beds = std::max<int64_t>(rooms * PrefSoftBall::Instance->capacityPerLivingRoom, kPositionCount);
  return std::ssize(club->allPlayer) <= beds;
}

}  // namespace

void UserData::Describe(TypeBuilder<UserData>& type) {
  using T = UserData;
  type.Field<&T::coreDataVersion>().Range(0, INT_MAX);
  type.Field<&T::isTeamInfoSetuped>();
  type.Field<&T::coin>().Within<IsAmount>("an amount that the rules can add");
  type.Field<&T::gem>().Within<IsAmount>("an amount that the rules can add");
  type.Field<&T::hairTicket>().Within<IsCount>("a count of tickets");
  // 2^53 turns into a double without rounding, so these limits are exact.
  type.Field<&T::matchScore>().Range(static_cast<double>(-kMostPoints), static_cast<double>(kMostPoints));
  type.Field<&T::playerUID>().Range(0, kLargestUid);
  type.Field<&T::itemUID>().Range(0, kLargestUid);
  type.Field<&T::houseUID>().Range(0, kLargestUid);
  type.Field<&T::interiorItemUID>().Range(0, kLargestUid);
  type.Field<&T::peopleUID>().Range(0, kLargestUid);
  type.Field<&T::teamNum>().Within<IsOwnClub>("one of its clubs");
  type.Fields<&T::teamShortName, &T::teamFullName>();
  type.Field<&T::fan>().Within<IsAmount>("an amount that the rules can add");
  type.Field<&T::teamDatas>().Within<IsHousedClub>("a club of no more players than the town has beds").SavedAsArray();
  type.Fields<&T::retiredPlayers, &T::hallOfFame, &T::entryPlayer, &T::faPlayer, &T::peopleEntryPlayer,
              &T::friendlyGameCond, &T::field, &T::peoples, &T::shop, &T::inventory, &T::sponsor,
              &T::sponsorOfferList>();
  type.Field<&T::flagEntity>().SavedAsArray();
  type.Field<&T::missionFlag>();
  type.Field<&T::timerEntities>().SavedAsArray();
  type.Fields<&T::recentPlayDate, &T::nextSuddenEventMatch>();
  type.Field<&T::nextSponsorADEvent>().Range(-kLatestEventTick, kLatestEventTick);
  type.Field<&T::nextSnsEvent>().Range(-kLatestEventTick, kLatestEventTick);
  type.Field<&T::nextForcedRetirementEvent>().Range(-kLatestEventTick, kLatestEventTick);
  type.Field<&T::lastFriendlyGameDay>().Range(-kLatestEventTick, kLatestEventTick);
  type.Fields<&T::lastPlayDay, &T::lastRewardAdGetRealTime, &T::startRewardAdOATime>();
  type.Field<&T::trainingHardMode>().Within<IsTrainingMode>("a training mode that the rules offer");
  type.Field<&T::totalPlayTime>();
  type.Field<&T::league>().Within<IsSeasonDay>("a league on a day of its season");
  type.Field<&T::building>();
  type.Field<&T::timeTick>().Within<IsTick>("a time that the rules can run");
  type.Field<&T::grantedTransactions>();
}

// The order matters. The uid counters come first because later steps hand out uids, IndexPeople
// needs the list that BindPeopleAndItems makes sure of, and VersionMatch reads the league that
// InitLeague provides.
void UserData::Init() {
  RestoreUidCounters();
  // Tick 0 marks a career that has not begun, so it is moved to the starting time. A career under
  // way keeps its own.
  if (timeTick.Value() == 0) timeTick.SetValue(PrefTycoon::Instance->gameStartTick);
  BindServices();
  BindPeopleAndItems();
  MakeIfAbsent(hallOfFame);
  AddMissingClubs();
  InitLeague();
  IndexPeople();
  InitField();
  // What is locked depends on the league and the town, so the shop comes after them.
  shop = SharedControlSB::Instance->ReloadShopItem();
  nextSuddenEventMatch = SharedControlSB::Instance->GetNextSuddenMatchTick(timeTick.Value());
  lastRewardAdGetRealTime = Time::RealNow();
  VersionMatch();
  // Another Init before the next save would otherwise hand out the new uids again.
  StoreUidCounters();
}

// The counters are shared by the whole program, so without this a loaded career would go on
// counting from where the previous one stopped.
void UserData::RestoreUidCounters() const {
  HouseVal::lastUID = houseUID;
  Character::lastUID = playerUID;
  ItemVal::lastUID = itemUID;
  InteriorItemVal::lastUID = interiorItemUID;
  People::lastUID = peopleUID;
}

// A save made without this would keep older counters, and the next load would hand out uids that
// are already taken.
void UserData::StoreUidCounters() {
  houseUID = HouseVal::lastUID;
  playerUID = Character::lastUID;
  itemUID = ItemVal::lastUID;
  interiorItemUID = InteriorItemVal::lastUID;
  peopleUID = People::lastUID;
}

void UserData::BindServices() {
  TimeTick::Init(this);
  Wallet::Instance = wallet = MakeRef<Wallet>(this);
  Flag::Instance = flag = MakeRef<Flag>(this);
  DayPass::Init(this);
  // Filled before Mission::Init receives this career, so missions find a record there.
  MakeIfAbsent(missionFlag);
  Mission::Init(this);
  Timer::InstallTimer();
  // Timer needs this career's entities before the replay below goes through them.
  Timer::timerEntities = timerEntities;
  Timer::ReplayTimerEntity();
}

void UserData::BindPeopleAndItems() {
  MakeIfAbsent(peoples);
  MakeIfAbsent(inventory);
  Item::shop = shop;
  Item::inventory = inventory;
  // The list is set before the uids are rechecked, so that the check covers this career's people.
  People::peopleList = peoples;
  People::RecheckAndAssignUID();
}

// A career with all its clubs returns at once and keeps its free players, friendly games and
// offers. With 8 clubs saved and 10 in the table, clubs 8 and 9 are added, and those three lists
// are made anew.
void UserData::AddMissingClubs() {
  if (teamDatas.size() >= Team::list.size()) return;
  while (teamDatas.size() < Team::list.size()) teamDatas.push_back(MakeRef<TeamVal>(Team::list[teamDatas.size()]->id));
  faPlayer = SharedControlSB::Instance->MakeFAPlayer();
  SharedControlSB::MakeFriendlyGameList();
  sponsorOfferList = PrefAdoptor::Instance->defaultSponsor;
}

void UserData::InitLeague() {
  if (!league || league->teamRank.empty()) league = MakeRef<League>(0);
  // Made again at each Init, for a loaded league too, so a saved order does not last.
  league->teamRank = SharedControlSB::MakeTeamRank();
}

// The dictionary is static and may still hold people of an earlier career, so it is emptied first.
// If two people share uid 7, the first keeps it and the second gets a new one before being
// entered; otherwise the second would replace the first.
void UserData::IndexPeople() {
  People::peopleDict.clear();
  for (const Ref<People>& person : *peoples) {
    if (People::peopleDict.contains(person->uid)) person->uid = People::MakeUID();
    People::peopleDict[person->uid] = person;
  }
}

void UserData::InitField() {
  // A field without a single house counts as new and is laid out from the beginning.
  const bool isNew = !field || field->houseDatas.empty();
  if (isNew) field = MakeRef<FieldSB>();
  field->Init();
  if (isNew) field->MakeDefaultData(Stage::GetStage(0)->defaultFieldSize);
  // Made the current field before the side bonuses are worked out, so that code reaching the town
  // through Field::Instance finds this one.
  Field::Instance = field;
  field->UpdateHouseSideBonus();
}

// Each pass is meant to raise the version by one step. If no step applies, as with a save newer
// than the table, the version stays the same and the loop ends with an error instead of running
// forever. A new version needs its own step here.
void UserData::VersionMatch() {
  while (coreDataVersion != PrefSoftBall::Instance->coreDataVersion) {
    const int before = coreDataVersion;
    if (coreDataVersion == 0) VersionMatch_0to1();
    if (coreDataVersion == before) return Debug::LogError(Format("version match error {0} -> {1}", before, before + 1));
  }
}

// In version 0 a season above stage 3 had 36 league games; it now has 18.
void UserData::VersionMatch_0to1() {
  constexpr int kLastUnchangedStage = 3;
  constexpr int kOldSemiFinal = 36, kNewSemiFinal = 18;
  coreDataVersion = 1;
  // A reference, so the assignment at the end changes the league itself.
  int& game = league->currentGameNum;
  if (league->stageNum <= kLastUnchangedStage || game < kNewSemiFinal) return;
  // Days 18 to 35 become 17, the last league game. The play-off days 36 and 37 become 18 and 19.
  // Days below 18 have already returned unchanged.
  game = kNewSemiFinal + Clamp(game - kOldSemiFinal, -1, 1);
}

// Replaces every club but the player's own. The levels are dealt out at random, so one rival gets
// 4, one 3 and one 2 if there are enough of them, and once the list is used up the rest get 1.
void UserData::NewTeam() {
  std::vector<int> levels = {4, 3, 2, 1, 1, 1, 1, 1, 1, 1};
  for (int index = 0; index < std::ssize(teamDatas); ++index) {
    if (index == teamNum) continue;
    teamDatas[index] = MakeRef<TeamVal>(Team::list.at(index)->id, levels.empty() ? 1 : TakeRandom(levels));
  }
}

// The team needs at least 7 players. Index 3 lies below 6, so it still means the same player after
// the retirement has shortened the list.
void UserData::InitTeamPlayerToEntryQueue() {
  constexpr int kToHire = 6, kToPlace = 3;
  TeamVal& team = *MyTeam();
  entryPlayer.push_back(team.allPlayer.at(kToHire));
  team.RetirementPlayer(entryPlayer.back());
  team.RemovePlayerFromDefense(team.allPlayer.at(kToPlace));
  team.RemovePlayerFromOffense(team.allPlayer.at(kToPlace));
}

void UserData::ResetRewardAdTime() {
  flag->SetFlag(Const::rewardAdTimeFlag, 0);
  lastRewardAdGetRealTime = Time::RealNow();
  // Kept as a calendar date beside the running clock above. Init restarts only the running clock,
  // so this date outlasts a restart of the game.
  startRewardAdOATime = WallClock::Now().ToOleDate();
}

void UserData::SetFan(int64_t value) {
  constexpr int64_t kFansForAchievement = 1'000'000;
  // Only a rise is reported. Going from 999,999 to 1,000,000 raises both events, and each further
  // rise raises them again, so listeners must bear repeats. They run before the new count is
  // stored and should use the value they are given, not Fan().
  if (value > Fan()) {
    if (value >= kFansForAchievement) Milestones::OnAchievement.Raise(Achievement::Fans);
    Milestones::OnScore.Raise(Leaderboard::Fans, value);
  }
  fan.SetValue(value);
}

int64_t UserData::GetFanBonus() const {
  constexpr int kFansPerCoin = 1000;
  // Whole thousands only: 1999 fans give 1.
  return Fan() / kFansPerCoin;
}

void UserData::SetBuilding(int value) {
  constexpr int kHousesForAchievement = 100;
  const bool isReached = value >= kHousesForAchievement;
  // Starts again from 0 at the hundredth house, so the achievement is raised once per hundred and
  // not for each house after it.
  building = isReached ? 0 : value;
  if (isReached) Milestones::OnAchievement.Raise(Achievement::Buildings);
}

// Null when no club has the id.
Ref<TeamVal> UserData::GetTeam(const std::string& id) const {
  const auto team = std::ranges::find_if(teamDatas, [&](const Ref<TeamVal>& club) { return club->id == id; });
  return team == teamDatas.end() ? nullptr : *team;
}

// A name the player chose comes first. The default full name is a key to translate, while the
// default short name below is used as it stands.
std::string UserData::GetTeamFullName() const {
  return MyTeam()->name.empty() ? Localization::Get(Team::list.at(teamNum)->defaultFullName) : MyTeam()->name;
}

std::string UserData::GetTeamShortName() const {
  return MyTeam()->shortName.empty() ? Team::list.at(teamNum)->defaultShortName : MyTeam()->shortName;
}

// Any position but C gives the pitcher. The id must belong to a club of this career, since the
// result of GetTeam is used directly.
Ref<Player> UserData::GetTeamPosiion(const std::string& id, int position) const {
  const Ref<TeamVal> team = GetTeam(id);
  return position == static_cast<int>(PlayerPositionType::C) ? team->GetCatcher() : team->GetPitcher();
}

int UserData::GetTeamPosiionStats(const std::string& id, int position, int stats) const {
  const Ref<PlayerStats> abilities = GetTeamPosiion(id, position)->stats;
  switch (stats) {
    case 0: return abilities->GetRealPower(0);
    case 1: return abilities->GetRealControl(0);
    case 2: return abilities->GetRealAgi(0);
    default: return abilities->FinalChm();
  }
}

int UserData::GetElapsedYear() const { return TimeTick::GetYear(timeTick.Value()); }

int UserData::GetElapsedMonth() const { return TimeTick::GetMonth(timeTick.Value()); }

int UserData::GetElapsedDay() const { return TimeTick::GetDay(timeTick.Value()); }

int UserData::GetElapseHour() const { return TimeTick::GetHour(timeTick.Value()); }

int UserData::GetElapseMin() const {
  // With 6 ticks an hour and 10 minutes a tick, tick 20 leaves 2 ticks, which is minute 20.
  return PrefTycoon::Instance->minutePerTick * (timeTick.Value() % PrefTycoon::Instance->tickPerHour);
}

std::string UserData::GetWeekName() const {
  constexpr const char* kNames[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "<color=red>SUN</color>"};
  // With 70 ticks a week and 10 a day, tick 85 leaves 15, which is day 1, TUE. A table with more
  // than seven days in its week gets an empty name for the extra ones.
  const int weekday = timeTick.Value() % PrefTycoon::Instance->tickPerWeek / PrefTycoon::Instance->tickPerDay;
  return weekday >= 0 && weekday < std::ssize(kNames) ? kNames[weekday] : "";
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
