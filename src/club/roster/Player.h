#pragma once

#include "club/roster/PlayerRecord.h"
#include "club/roster/PlayerStats.h"
#include "people/Character.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A softball player. Whoever takes one into a club sets playStartTick.
class Player : public Character {
 public:
  static void Describe(TypeBuilder<Player>& type);

  explicit Player(Blank) {}
  // Without a grade, a legend's is drawn from N to UR and anyone else's from N and R.
  Player(bool isLegend, int teamNum);
  Player(bool isLegend, int teamNum, PlayerPositionType pos);
  Player(PlayerGradeType ori, int teamNum, bool isLegend);
  Player(PlayerGradeType ori, PlayerPositionType pos, int teamNum, bool isLegend);

  // Makes him a player of that club, in its uniform.
  void JoinTeam(int teamNum);

  void IncreasePowExp(float exp) { IncreaseExp(stats->powLevel, stats->powExp, exp); }
  void IncreaseCtrExp(float exp) { IncreaseExp(stats->ctrLevel, stats->ctrExp, exp); }
  void IncreaseAgiExp(float exp) { IncreaseExp(stats->agiLevel, stats->agiExp, exp); }
  void IncreaseChmExp(float exp) { IncreaseExp(stats->chmLevel, stats->chmExp, exp); }

  // The career phase: 0 and 1 rising, 2 the peak, 3 and 4 declining.
  int GetPeakState() const;
  std::string GetPeakStateString() const;
  int RetirementTick() const { return playStartTick + stats->retireTick; }
  // Keeps a tenth of the levels as base ability, for a comeback.
  void AdjustRetirementEffect();

  std::string GetRecordString() const { return record->GetRecordString(stats->IsPitcher()); }
  void AppendRecord(const PlayerRecord& other) { record->Append(other); }

  void InitCurrentGameHits() { currentGameHits.clear(); }
  // This batter's chance of a hit, in percent; `bonus` weighs the defence.
  int GetHitRate(const Player& pitcher, const Player& catcher, int min, int max, float bonus) const;
  // This batter's chance that a hit is a home run, in percent.
  int GetRunRate(const Player& pitcher, int min, int max, float bonus) const;

  Ref<PlayerStats> stats;
  int arbeitHouseID = 0;  // The uid of the house of his part-time job, or 0.
  Ref<PlayerRecord> record;
  int playStartTick = 0;
  int lastSnsTick = 0;
  int lastMediaTick = 0;
  int lastAdTick = 0;
  int lastTrainingTick = 0;
  std::vector<uint8_t> currentGameHits;  // The tokens that he has yet to draw in this match; 1 is a hit.

 private:
  void Generate(int gender, std::optional<PlayerGradeType> grade, std::optional<PlayerPositionType> pos, int teamNum,
                bool isLegend);
  void IncreaseExp(int& level, float& total, float exp);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
