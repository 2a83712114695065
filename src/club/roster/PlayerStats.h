#pragma once

#include <optional>

#include "club/roster/PlayerTypes.h"
#include "town/effects/EffectOption.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A player's abilities, condition and ageing. An ability is base + level ("final"), which condition scales ("real").
// `friendlyType` is the grade of a friendly's opponent (1 easy, 2 even, 3 hard), or 0 in any other match.
class PlayerStats : public Record {
 public:
  static void Describe(TypeBuilder<PlayerStats>& type);

  PlayerStats() = default;
  // A grade or position that is not given is drawn.
  PlayerStats(std::optional<PlayerGradeType> grade, std::optional<PlayerPositionType> pos, int teamNum, bool isLegend);
  // No legend, and 50 points better for each league rank above the first.
  static Ref<PlayerStats> ForLeagueRank(PlayerGradeType grade, PlayerPositionType pos, int leagueRank, int teamNum);

  // The growth rate of experience.
  static float GetRating(PlayerGradeType grade);
  static std::vector<PlayerSpecialist> GetRandomSpec(PlayerPositionType pos);
  void RandomState(PlayerGradeType grade, int bonus);

  int FinalPow() const { return pow + powLevel; }
  int FinalCtr() const { return ctr + ctrLevel; }
  int FinalAgi() const { return agi + agiLevel; }
  int FinalChm() const { return chm + chmLevel; }

  // As above, with the difficulty bonus for a computer club's player.
  int GetFinalPow(int friendlyType) const { return WithDifficulty(FinalPow(), friendlyType); }
  int GetFinalControl(int friendlyType) const { return WithDifficulty(FinalCtr(), friendlyType); }
  int GetFinalAgi(int friendlyType) const { return WithDifficulty(FinalAgi(), friendlyType); }
  // Grows with the stage and shrinks with every season repeated there.
  static int GetBonus();
  static int GetFriendlyBonus(int friendlyType);

  int GetRealPower(int friendlyType) const { return ScaleByCondition(GetFinalPow(friendlyType)); }
  int GetRealControl(int friendlyType) const { return ScaleByCondition(GetFinalControl(friendlyType)); }
  int GetRealAgi(int friendlyType) const { return ScaleByCondition(GetFinalAgi(friendlyType)); }
  int GetSumMainStats(int friendlyType) const;
  int GetSumAllStats() const;
  int GetSumAllUsefulStats() const;

  bool IsPitcher() const { return position == PlayerPositionType::P; }
  void AddCurrentCondition(int cond);
  float GetConditionRate() const;
  int GetCost() const;
  int GetEffectTypeValue(EffectType effect) const;

  // The ability, give or take a third.
  int RandomPower() const { return RandomAround(FinalPow()); }
  int RandomControl() const { return RandomAround(FinalCtr()); }
  int RandomAgi() const { return RandomAround(FinalAgi()); }

  // 0 low, 1 middle, 2 high: the reverse of the emoticon's number.
  static int GetConditionIndex(int condition);
  static std::string GetConditionEmoticon(int condition);
  static std::string GetPosString(PlayerPositionType pos);
  static std::string GetPosStringSimple(PlayerPositionType pos);
  static std::string GetHobbyString(PlayerHobbyType hobby);
  // `displayType` picks the separator: 0 a comma, 1 a slash, 2 a line break.
  static std::string GetSpecString(const std::vector<PlayerSpecialist>& specs, int displayType);

  PlayerPositionType position = PlayerPositionType::P;
  int condition = 0;  // The most that currentCondition can be.
  int pow = 0, powLevel = 0;
  float powExp = 0;
  int ctr = 0, ctrLevel = 0;
  float ctrExp = 0;
  int agi = 0, agiLevel = 0;
  float agiExp = 0;
  int chm = 0, chmLevel = 0;
  float chmExp = 0;
  PlayerSexType sex = PlayerSexType::Male;
  PlayerHandType type = PlayerHandType::R;
  PlayerGradeType origins = PlayerGradeType::N;
  bool legend = false;
  PlayerHobbyType hobby = PlayerHobbyType::N;
  std::vector<PlayerSpecialist> specs;
  int teamNum = 0;
  // Counted from Player::playStartTick.
  int peakTick = 0;
  int retireTick = 0;
  int currentCondition = 0;
  float rate = 0;

 private:
  int WithDifficulty(int ability, int friendlyType) const;
  int ScaleByCondition(int ability) const;
  int RandomAround(int ability) const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
