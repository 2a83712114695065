#pragma once

#include "club/career/FieldSB.h"
#include "club/roster/team/HallOfFame.h"
#include "club/roster/team/TeamVal.h"
#include "club/season/League.h"
#include "club/tables/GameCond.h"
#include "core/events/Observable.h"
#include "core/flags/Flag.h"
#include "core/timers/DayPass.h"
#include "core/timers/Timer.h"
#include "economy/Mission.h"
#include "economy/Wallet.h"
#include "people/crowd/People.h"
#include "people/items/ItemVal.h"
#include "town/clock/TimeTick.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class SponsorVal;

// The whole saved career. The wallet, flags, clock, town and item lists of the lower layers only point into it.
class UserData : public Record, public IWallet, public IFlag, public IDayPass, public IMission, public ITimeTick {
 public:
  static void Describe(TypeBuilder<UserData>& type);
  // The latest time of a career that the rules can run.
  static int64_t LatestTick();

  static inline Ref<UserData> Instance;

  // For the career that is `Instance`: points the lower layers into it, makes what it lacks and migrates it.
  void Init();
  void VersionMatch();
  void VersionMatch_0to1();
  // Copies the running uid counters into the career.
  void StoreUidCounters();

  // Rebuilds every computer club for a new season.
  void NewTeam();
  // Leaves a new club one hire and one placing short of a full line-up, for the tutorial to mend.
  void InitTeamPlayerToEntryQueue();
  void ResetRewardAdTime();

  int64_t Fan() const { return fan.Value(); }
  void SetFan(int64_t value);
  int64_t GetFanBonus() const;
  int Building() const { return building; }
  // Starts again from 0 on reaching the achievement.
  void SetBuilding(int value);

  const Ref<TeamVal>& MyTeam() const { return teamDatas.at(teamNum); }
  // Empty for an unknown id.
  Ref<TeamVal> GetTeam(const std::string& id) const;
  std::string GetTeamFullName() const;
  std::string GetTeamShortName() const;
  // The catcher for position 1, else the pitcher.
  Ref<Player> GetTeamPosiion(const std::string& id, int position) const;
  // `stats`: 0 real power, 1 real control, 2 real agility, else charm.
  int GetTeamPosiionStats(const std::string& id, int position, int stats) const;

  // The calendar, each from 0.
  int GetElapsedYear() const;
  int GetElapsedMonth() const;
  int GetElapsedDay() const;
  int GetElapseHour() const;
  int GetElapseMin() const;
  std::string GetWeekName() const;

  ObservableLong& Point() override { return coin; }
  ObservableLong& CashPoint() override { return gem; }
  std::vector<FlagEntity>& FlagArray() override { return flagEntity; }
  ObservableDouble& RecentDate() override { return recentPlayDate; }
  Ref<OrderedMap<int, int>>& MissionDict() override { return missionFlag; }
  ObservableInt& Tick() override { return timeTick; }

  int coreDataVersion = 0;
  bool isTeamInfoSetuped = false;
  ObservableLong coin;
  ObservableLong gem;
  ObservableInt hairTicket;
  int64_t matchScore = 0;
  int playerUID = 0;
  int itemUID = 0;
  int houseUID = 0;
  int interiorItemUID = 0;
  int peopleUID = 0;
  int teamNum = 0;
  std::string teamShortName;  // Unused: the names are in TeamVal.
  std::string teamFullName;
  ObservableLong fan;
  std::vector<Ref<TeamVal>> teamDatas;  // In the club table's order.
  PlayerList retiredPlayers;
  Ref<HallOfFame> hallOfFame;
  PlayerList entryPlayer;                          // The recruit queue.
  PlayerList faPlayer;                             // Today's free agents.
  OrderedMap<int, Ref<Player>> peopleEntryPlayer;  // Whom each recruit in town offers, by walker uid.
  std::vector<GameWithTeamCond> friendlyGameCond;
  Ref<FieldSB> field;
  SharedList<Ref<People>> peoples;
  Ref<ItemList> shop;
  Ref<ItemList> inventory;
  std::vector<Ref<SponsorVal>> sponsor;
  std::vector<std::string> sponsorOfferList;
  std::vector<FlagEntity> flagEntity;
  Ref<OrderedMap<int, int>> missionFlag;
  std::vector<TimerEntity> timerEntities;
  ObservableDouble recentPlayDate;
  // Ticks.
  int nextSuddenEventMatch = 0;
  int nextSponsorADEvent = 0;
  int nextSnsEvent = 0;
  int nextForcedRetirementEvent = 0;  // 0 when none is due.
  int lastFriendlyGameDay = 0;
  double lastPlayDay = 0;             // An OLE date.
  float lastRewardAdGetRealTime = 0;  // Real seconds since start-up.
  double startRewardAdOATime = 0;
  int trainingHardMode = 1;
  float totalPlayTime = 0;
  Ref<League> league;
  int building = 0;
  ObservableInt timeTick;
  // The store's transactions whose goods this career was given; an older save has none.
  std::vector<std::string> grantedTransactions;

  // Made by Init and not saved.
  Ref<Wallet> wallet;
  Ref<Flag> flag;
  Ref<DayPass> dayPass;  // Stays empty, since DayPass is static.

 private:
  void RestoreUidCounters() const;
  void BindServices();
  void BindPeopleAndItems();
  void AddMissingClubs();
  void InitLeague();
  void IndexPeople();
  void InitField();
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
