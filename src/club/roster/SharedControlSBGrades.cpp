/*
 * Turns player stats into scores and small whole-number grades, and tick counts into a text of
 * years and days. Apart from the batting grade, the grades come from GradeOf. The SNS, Res and Ad
 * grades all end in GetPrEffectGrade, so a change there moves all of them.
 */
#include "club/SharedControlSB.h"
#include "club/tables/Const.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/numbers/Random.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTick.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// How many of the ascending thresholds the value reaches.
int GradeOf(float value, std::initializer_list<float> thresholds) {
  // The count is the grade: 40 against {20, 40, 60, 80} reaches two thresholds and gives 2.
  return static_cast<int>(std::ranges::count_if(thresholds, [value](float threshold) { return value >= threshold; }));
}

// 0 for nobody.
float MeanOver(std::span<const Ref<Player>> players, float (*value)(const PlayerStats&)) {
  float sum = 0;
  int count = 0;
  for (const Ref<Player>& player : players) {
    // An empty entry is left out of the count as well as the sum, so it does not lower the mean.
    if (!player) continue;
    sum += value(*player->stats);
    ++count;
  }
  return count == 0 ? 0 : sum / count;
}

float CharmTimesCondition(const PlayerStats& stats) { return stats.currentCondition * stats.FinalChm(); }

// Full condition stays full, half of it gives 0 and less goes negative, so a tired player pulls
// down the mean of his group.
float Freshness(const PlayerStats& stats) { return 2 * stats.currentCondition - Const::fullCondition; }

std::string DurationString(int ticks) {
  const PrefTycoon& clock = *PrefTycoon::Instance;
  const int years = ticks / clock.tickPerYear;
  // Days count from 1. With 1000 ticks a year and 10 a day, 2035 ticks give 2 years and 35 / 10 +
  // 1 = 4 days.
  const int days = ticks % clock.tickPerYear / clock.tickPerDay + 1;
  const std::string yearPart = years > 0 ? Format("{0} {1} ", years, Localization::Get("year")) : "";
  return yearPart + Format("{0} {1} ", days, Localization::Get("day"));
}

}  // namespace

std::string SharedControlSB::GetPlayTimeString(const Ref<Player>& player) {
  return DurationString(TimeTick::Tick() - player->playStartTick);
}

std::string SharedControlSB::GetAvailablePlayTimeString(const Ref<Player>& player) {
  return DurationString(player->stats->retireTick);
}

float SharedControlSB::GetPosMatchScore(const Ref<Player>& player, PlayerPositionType pos) {
  constexpr float kOutOfPosition = 0.5f;
  return player->stats->currentCondition * (player->stats->position == pos ? 1 : kOutOfPosition);
}

int SharedControlSB::GetPosMatchGrade(const Ref<Player>& player, PlayerPositionType pos) {
  return GradeOf(GetPosMatchScore(player, pos), {Const::middleCondition, Const::highCondition});
}

float SharedControlSB::GetBattingSeqScore(const Ref<Player>& player, int seqIndex) {
  constexpr int kLeastCondition = 331;
  constexpr int kConditionPerPoint = 10;
  constexpr int kExhausted = -1000;
  const int condition = player->stats->currentCondition;
  // An exhausted player would need a power above 1050 to leave grade 0. A condition of 700 gives
  // 70, and a power of 40 within the order makes it 110, which is grade 2.
  const int fitness = condition >= kLeastCondition ? condition / kConditionPerPoint : kExhausted;
  const bool isInOrder = seqIndex >= 0 && seqIndex < TeamVal::kBatterCount;
  return fitness + (isInOrder ? player->stats->FinalPow() : 0);
}

int SharedControlSB::GetBattingSeqGrade(const Ref<Player>& player, int seqIndex) {
  constexpr float kFair = 50, kGood = 100;
  const float score = GetBattingSeqScore(player, seqIndex);
  // Unlike in GradeOf, a score equal to a limit stays in the lower grade.
  return score > kGood ? 2 : score > kFair ? 1 : 0;
}

int SharedControlSB::ChmToGrade(float chm) { return GradeOf(chm, {20, 40, 60, 80}); }

int SharedControlSB::CondToGrade(float cond) { return GradeOf(cond, {200, 400, 600, 800}); }

int SharedControlSB::CondToGrade() { return GradeOf(Random::Range(0, 1000), {300, 550, 750, 900}); }

int SharedControlSB::GetSNSEffectGrade(const Ref<Player>& player) { return GetPrEffectGrade({&player, 1}); }

int SharedControlSB::GetResEffectGrade(const Ref<Player>& player) { return GetSNSEffectGrade(player); }

int SharedControlSB::GetPrEffectGrade(std::span<const Ref<Player>> players) {
  // Each charm is scaled by its own player's condition before the mean: 80 at half condition
  // counts as 40, grade 2.
  return ChmToGrade(MeanOver(players, CharmTimesCondition) / Const::fullCondition);
}

int SharedControlSB::GetAdEffectGrade(std::span<const Ref<Player>> players, const Ref<SponsorVal>&) {
  return GetPrEffectGrade(players);
}

int SharedControlSB::GetTrainingEffectGrade(std::span<const Ref<Player>> players, const Training*) {
  return CondToGrade(MeanOver(players, Freshness));
}

// Drawn anew at each call, whoever the player is, so two calls can disagree.
int SharedControlSB::GetTrainingEffectGrade(const Ref<Player>&, const Training*) { return CondToGrade(); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
