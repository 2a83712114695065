#pragma once

#include "club/roster/Player.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Team;

using PlayerList = std::vector<Ref<Player>>;

// One club of a career: its players, its line-up (by uid) and its results.
class TeamVal : public Record {
 public:
  static constexpr int kNoPlayer = -1;
  static constexpr int kFielderCount = 8;
  static constexpr int kBatterCount = 9;

  static void Describe(TypeBuilder<TeamVal>& type);

  TeamVal() = default;
  // One new player at each position, of grade `lev` or else of a drawn grade.
  explicit TeamVal(std::string id);
  TeamVal(std::string id, int lev);

  const Team* Const() const;

  // Each is empty when there is no such player.
  Ref<Player> GetPlayerFromUID(int uid) const;
  Ref<Player> GetPitcher() const { return GetPlayerFromUID(pitcher); }
  Ref<Player> GetCatcher() const { return GetPlayerFromUID(defense.at(0)); }
  Ref<Player> GetBatter(int order) const;
  // The batter who does not field, as a uid and as a place in the batting order; -1 when there is none.
  int DesignedHitter() const;
  int DesignatedHitterIndex() const;

  WinLoseRecord& GetRelativeRecord(const std::string& teamId);

  // The batting order, then the pitcher: it can end in -1 or name a batting pitcher twice.
  std::vector<int> MakeEntryList() const;
  void MakeMatchPlayerList(PlayerList& entryList, PlayerList& standbyList) const;
  PlayerList MakeNoArbeitList() const;
  PlayerList MakeNoGameEnterList() const;

  // The season's honours go by lot.
  Ref<Player> GetBestHitter() const { return RandomPlayer(); }
  Ref<Player> GetBestPitcher() const { return RandomPlayer(); }
  Ref<Player> GetMVPPlayer() const { return RandomPlayer(); }

  // Means over the batting order.
  float GetAverageCond() const;
  float GetAveragePow(int friendlyType) const { return BatterMean(&PlayerStats::GetFinalPow, friendlyType); }
  float GetAverageCtr(int friendlyType) const { return BatterMean(&PlayerStats::GetFinalControl, friendlyType); }
  float GetAverageAgi(int friendlyType) const { return BatterMean(&PlayerStats::GetFinalAgi, friendlyType); }
  float GetRealPow(int friendlyType) const { return BatterMean(&PlayerStats::GetRealPower, friendlyType); }
  float GetRealCtr(int friendlyType) const { return BatterMean(&PlayerStats::GetRealControl, friendlyType); }
  float GetRealAgi(int friendlyType) const { return BatterMean(&PlayerStats::GetRealAgi, friendlyType); }

  // 0 without a pitcher.
  float GetPitcherCond() const;
  float GetPitcherPow(int friendlyType) const { return OfPitcher(&PlayerStats::GetFinalPow, friendlyType); }
  float GetPitcherCtr(int friendlyType) const { return OfPitcher(&PlayerStats::GetFinalControl, friendlyType); }
  float GetPitcherAgi(int friendlyType) const { return OfPitcher(&PlayerStats::GetFinalAgi, friendlyType); }
  float GetPitcherRealPow(int friendlyType) const { return OfPitcher(&PlayerStats::GetRealPower, friendlyType); }
  float GetPitcherRealCtr(int friendlyType) const { return OfPitcher(&PlayerStats::GetRealControl, friendlyType); }
  float GetPitcherRealAgi(int friendlyType) const { return OfPitcher(&PlayerStats::GetRealAgi, friendlyType); }

  // The batters' mean, less half of the opposing pitcher's value when one is given.
  int GetSumPowToOther(const Ref<Player>& other) const { return AtLeastOneAgainst(&PlayerStats::GetRealPower, other); }
  int GetSumCtrToOther(const Ref<Player>& other) const {
    return AtLeastOneAgainst(&PlayerStats::GetRealControl, other);
  }
  int GetSumAgiToOther(const Ref<Player>& other) const { return AtLeastOneAgainst(&PlayerStats::GetRealAgi, other); }
  int GetSumStatsToOther(const Ref<Player>& other, int friendlyType) const;

  void AddPlayer(const Ref<Player>& player, bool toEntry);
  void PlayerToStandbyList(const Ref<Player>& player);
  // Puts him in the first free place. Without one he is left on no bench, and the answer is false.
  bool PlayerToEntryList(const Ref<Player>& player);
  // Takes him out of the club, and nothing else: see SharedControlSB::RetirementPlayer.
  void RetirementPlayer(Ref<Player> player);
  void RemovePlayerFromDefense(const Ref<Player>& player);
  void RemovePlayerFromOffense(const Ref<Player>& player);

  // True when the pitcher, every fielding place and a whole batting order name players of the club.
  bool IsLineUpWhole() const;
  // The best player for each position, and the batting order that goes with them.
  void AutoPosition();
  // The best batter bats fourth, behind the next three.
  void AutoBatterOrder();
  // Places the players in the order in which they joined.
  void AutoArrangement();

  void ResetCurrentGameHitRate();
  void NewSeason();

  PlayerList allPlayer;
  OrderedMap<int, Ref<Player>> hitterDic;
  OrderedMap<int, Ref<Player>> pitcherDic;
  std::string id;
  int teamLev = 0;
  std::string name;  // The names that the user gave the club; empty for the table's.
  std::string shortName;
  int leaguePoint = 0;
  std::vector<int> recentGameResultCache;
  OrderedMap<std::string, WinLoseRecord> relativePoint;
  int totalPlayCount = 0;
  int totalWinCount = 0;
  int totalRegularWinCount = 0;
  int totalPlayoffWinCount = 0;
  std::vector<int> DH;  // The hitters' bench.
  std::vector<int> defense = std::vector<int>(kFielderCount, kNoPlayer);
  std::vector<int> batting;
  std::vector<int> DP;  // The pitchers' bench.
  int pitcher = kNoPlayer;

 private:
  using Ability = int (PlayerStats::*)(int friendlyType) const;

  void AddFounder(const Ref<Player>& player);
  bool HasPlayer(const Ref<Player>& player) const;
  bool IsOnBench(int uid) const;
  void RemoveFromBenches(int uid);
  void RemoveFromLineUp(int uid);
  PlayerList PlayersOf(const std::vector<int>& uids) const;
  Ref<Player> RandomPlayer() const;
  float BatterMean(Ability ability, int friendlyType) const;
  float OfPitcher(Ability ability, int friendlyType) const;
  int StrengthAgainst(Ability ability, const Ref<Player>& other, int friendlyType) const;
  int AtLeastOneAgainst(Ability ability, const Ref<Player>& other) const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
