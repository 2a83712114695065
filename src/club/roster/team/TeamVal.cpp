/*
 * Stores a club's players and answers questions about its line-up and strength. The line-up holds
 * uids, which GetPlayerFromUID turns into players; those that name nobody are passed over by the
 * lists and means. The designated hitter is worked out from batting and defense at each call, so a
 * change to either can change him.
 */
#include "club/roster/team/TeamVal.h"

#include "club/Lists.h"
#include "club/tables/Team.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/clock/TimeTick.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

namespace {

// A place of the line-up is a player of the club, or left open.
bool IsPlaceOfClub(const TeamVal& club, const int& uid) {
  return uid == TeamVal::kNoPlayer || club.GetPlayerFromUID(uid) != nullptr;
}

}  // namespace

void TeamVal::Describe(TypeBuilder<TeamVal>& type) {
  using T = TeamVal;
  constexpr std::string_view kPlace = "a player of the club or an open place";
  type.Fields<&T::allPlayer, &T::hitterDic, &T::pitcherDic, &T::id, &T::teamLev, &T::name, &T::shortName,
              &T::leaguePoint>();
  type.Field<&T::recentGameResultCache>().SavedAsArray();
  type.Fields<&T::relativePoint, &T::totalPlayCount, &T::totalWinCount, &T::totalRegularWinCount,
              &T::totalPlayoffWinCount>();
  type.Field<&T::DH>().SavedAsArray();
  // The uids are checked against hitterDic and pitcherDic. The number of fielding places is fixed,
  // and GetCatcher and LineUp rely on it when they index with at(), while the batting order may be
  // shorter than nine.
  type.Field<&T::defense>().Within<IsPlaceOfClub>(kPlace).SavedAsArray().Length(kFielderCount,
                                                                                [] { return size_t{kFielderCount}; });
  type.Field<&T::batting>().Within<IsPlaceOfClub>(kPlace).SavedAsArray().Length(0, [] { return size_t{kBatterCount}; });
  type.Field<&T::DP>().SavedAsArray();
  type.Field<&T::pitcher>().Within<IsPlaceOfClub>(kPlace);
}

TeamVal::TeamVal(std::string teamId) : id(std::move(teamId)), teamLev(1) {
  NewSeason();
  for (int position = 0; position < kPositionCount; ++position) {
    // The parameter has been moved from by now, so the index is looked up by the member id.
    AddFounder(MakeRef<Player>(false, Team::GetIndex(id), static_cast<PlayerPositionType>(position)));
  }
}

TeamVal::TeamVal(std::string teamId, int lev) : id(std::move(teamId)), teamLev(lev) {
  NewSeason();
  // The level doubles as the founders' grade, so it has to be a value of PlayerGradeType.
  const auto grade = static_cast<PlayerGradeType>(lev);
  for (int position = 0; position < kPositionCount; ++position) {
    AddFounder(MakeRef<Player>(grade, static_cast<PlayerPositionType>(position), Team::GetIndex(id), false));
  }
}

// Founders come in position order, so the first free place is each one's own.
void TeamVal::AddFounder(const Ref<Player>& player) {
  player->playStartTick = TimeTick::Tick();
  AddPlayer(player, true);
}

const Team* TeamVal::Const() const { return Team::dict.at(id); }

Ref<Player> TeamVal::GetPlayerFromUID(int uid) const {
  const Ref<Player>* hitter = hitterDic.Find(uid);
  return hitter ? *hitter : pitcherDic.GetOr(uid);
}

Ref<Player> TeamVal::GetBatter(int order) const {
  return order >= 0 && order < std::ssize(batting) ? GetPlayerFromUID(batting[order]) : nullptr;
}

int TeamVal::DesignedHitter() const {
  const int index = DesignatedHitterIndex();
  return index < 0 ? kNoPlayer : batting[index];
}

int TeamVal::DesignatedHitterIndex() const {
  // With 11, 12 and 13 batting and only 11 and 13 in the field, this finds index 1. When several
  // batters do not field, the first in the order counts.
  const auto hitter = std::ranges::find_if(batting, [this](int uid) { return !Holds(defense, uid); });
  return hitter == batting.end() ? -1 : static_cast<int>(hitter - batting.begin());
}

WinLoseRecord& TeamVal::GetRelativeRecord(const std::string& teamId) {
  WinLoseRecord* known = relativePoint.Find(teamId);
  // The first question about an opponent adds an empty record for it, so even a lookup can change
  // what the club stores.
  return known ? *known : relativePoint.Set(teamId, {});
}

std::vector<int> TeamVal::MakeEntryList() const {
  std::vector<int> entries = batting;
  entries.push_back(pitcher);
  return entries;
}

void TeamVal::MakeMatchPlayerList(PlayerList& entryList, PlayerList& standbyList) const {
  // Whoever is on no bench counts as an entry, even without a place in the line-up;
  // MakeNoGameEnterList finds such players.
  entryList = Filtered(allPlayer, [this](const Ref<Player>& player) { return !IsOnBench(player->uid); });
  standbyList = PlayersOf(DH);
  std::ranges::copy(PlayersOf(DP), std::back_inserter(standbyList));
}

PlayerList TeamVal::MakeNoArbeitList() const {
  return Filtered(allPlayer, [](const Ref<Player>& player) { return player->arbeitHouseID == 0; });
}

PlayerList TeamVal::MakeNoGameEnterList() const {
  return Filtered(allPlayer, [this](const Ref<Player>& player) {
    const int uid = player->uid;
    return !IsOnBench(uid) && !Holds(defense, uid) && !Holds(batting, uid) && uid != pitcher;
  });
}

float TeamVal::GetAverageCond() const {
  const PlayerList batters = PlayersOf(batting);
  float sum = 0;
  for (const Ref<Player>& batter : batters) sum += batter->stats->currentCondition;
  // Divides by the batters found and not by nine, so open turns do not lower the mean.
  return batters.empty() ? 0 : sum / batters.size();
}

float TeamVal::BatterMean(Ability ability, int friendlyType) const {
  const PlayerList batters = PlayersOf(batting);
  float sum = 0;
  for (const Ref<Player>& batter : batters) sum += (*batter->stats.*ability)(friendlyType);
  return batters.empty() ? 0 : sum / batters.size();
}

float TeamVal::GetPitcherCond() const {
  const Ref<Player> player = GetPitcher();
  return player ? player->stats->currentCondition : 0;
}

float TeamVal::OfPitcher(Ability ability, int friendlyType) const {
  const Ref<Player> player = GetPitcher();
  return player ? (*player->stats.*ability)(friendlyType) : 0;
}

int TeamVal::GetSumStatsToOther(const Ref<Player>& other, int friendlyType) const {
  return StrengthAgainst(&PlayerStats::GetSumMainStats, other, friendlyType);
}

// Batters without any of the ability do not pull the mean down.
int TeamVal::StrengthAgainst(Ability ability, const Ref<Player>& other, int friendlyType) const {
  int sum = 0;
  int count = 0;
  for (const Ref<Player>& batter : PlayersOf(batting)) {
    const int value = (*batter->stats.*ability)(friendlyType);
    if (value <= 0) continue;
    sum += value;
    ++count;
  }
  // Whole-number division: 50, 0 and 41 give 91 / 2 = 45, and an opposing pitcher with 31 takes
  // off 15, which leaves 30. The result can fall below 0.
  const int mean = count == 0 ? 0 : sum / count;
  return other ? mean - (*other->stats.*ability)(friendlyType) / 2 : mean;
}

int TeamVal::AtLeastOneAgainst(Ability ability, const Ref<Player>& other) const {
  const int strength = StrengthAgainst(ability, other, 0);
  // Raised to 1 only against a given pitcher. Without one a 0 stays 0, and GetSumStatsToOther does
  // not go through here at all.
  return other ? std::max(strength, 1) : strength;
}

void TeamVal::ResetCurrentGameHitRate() {
  for (const Ref<Player>& player : allPlayer) player->InitCurrentGameHits();
}

void TeamVal::NewSeason() {
  leaguePoint = 0;
  // Leaves a single 0 in the list and not an empty one. The total counts, the players and the
  // line-up carry over into the new season.
  recentGameResultCache = {0};
  relativePoint.clear();
}

PlayerList TeamVal::PlayersOf(const std::vector<int>& uids) const {
  PlayerList players;
  for (int uid : uids) {
    // Uids that name nobody shorten the result, so an index into it need not match a place in the
    // batting order.
    if (Ref<Player> player = GetPlayerFromUID(uid)) players.push_back(std::move(player));
  }
  return players;
}

// There is nothing to draw from in a club without players, so that case is answered first.
Ref<Player> TeamVal::RandomPlayer() const { return allPlayer.empty() ? nullptr : DrawFrom(allPlayer); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
