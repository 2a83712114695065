/*
 * Builds softball players and turns their abilities into the numbers a match needs. Every
 * constructor except the blank one goes through Generate, which makes the stats, record and looks
 * and then puts the player in a club. Experience passes through IncreaseExp, whose gain depends on
 * the growth rate in the stats and on the career phase from GetPeakState. The two rate methods
 * weigh the batter against the defence using abilities that PlayerStats has already adjusted for
 * difficulty and condition.
 */
#include "club/roster/Player.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "club/match/PlayState.h"
#include "club/tables/Const.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Team.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/items/ItemVal.h"
#include "people/looks/Appearance.h"
#include "town/clock/TimeTick.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr float kDesignatedHitterFactor = 1.2f;
constexpr float kOutOfPositionFactor = 0.5f;

// The upper end of Range is not drawn, so 0 to 49 give a male and 50 to 99 a female.
int DrawGender() {
  constexpr int kMalePercent = 50;
  return Random::Range(0, 100) >= kMalePercent ? Appearance::kFemale : Appearance::kMale;
}

// The full ability counts only at the player's own position. Elsewhere it is halved and truncated,
// so 75 becomes 37.
int AtPosition(const Player& player, PlayerPositionType position, int ability) {
  return player.stats->position == position ? ability : TruncateToInt(kOutOfPositionFactor * ability);
}

}  // namespace

void Player::Describe(TypeBuilder<Player>& type) {
  using T = Player;
  type.Base<Character>();
  type.Fields<&T::stats, &T::arbeitHouseID, &T::record, &T::playStartTick, &T::lastSnsTick, &T::lastMediaTick,
              &T::lastAdTick, &T::lastTrainingTick, &T::currentGameHits>();
}

Player::Player(bool isLegend, int teamNum) { Generate(DrawGender(), {}, {}, teamNum, isLegend); }

Player::Player(bool isLegend, int teamNum, PlayerPositionType pos) {
  Generate(DrawGender(), {}, pos, teamNum, isLegend);
}

Player::Player(PlayerGradeType ori, int teamNum, bool isLegend) { Generate(DrawGender(), ori, {}, teamNum, isLegend); }

Player::Player(PlayerGradeType ori, PlayerPositionType pos, int teamNum, bool isLegend) {
  Generate(Random::Range(Appearance::kMale, Appearance::kFemale + 1), ori, pos, teamNum, isLegend);
}

void Player::Generate(int gender, std::optional<PlayerGradeType> grade, std::optional<PlayerPositionType> pos,
                      int teamNum, bool isLegend) {
  // The stats and the appearance have to exist before JoinTeam, which writes through both.
  uid = MakeUID();
  MakeName(gender, nameCode1, nameCode2);
  stats = MakeRef<PlayerStats>(grade, pos, teamNum, isLegend);
  record = MakeRef<PlayerRecord>();
  appearance = MakeRef<Appearance>(gender);
  statWeight = MakeRef<StatWeight>();
  JoinTeam(teamNum);
}

// The club number also decides how strong he plays: PlayerStats adds the difficulty bonus to
// anyone whose number is not the user's, so a move to the user's club ends that bonus.
void Player::JoinTeam(int teamNum) {
  stats->teamNum = teamNum;
  appearance->uniform = MakeRef<ItemVal>(Team::UniformId(teamNum), Color::White());
}

// Each whole level's worth of the experience is taken off as a level, at once: a gain of any size ends, and one that
// is not a number is not gained.
void Player::IncreaseExp(int& level, float& total, float exp) {
  const double expPerLevel = PrefSoftBall::Instance->statExp;
  // Worked out in double, so that a large gain keeps its remainder. With 100 per level, a total of
  // 80 and a weighted gain of 250 make 330: three levels, and 30 left over.
  const double gained = double{total} + double{stats->rate} * exp * Const::GetPeakBonus(GetPeakState());
  if (!std::isfinite(gained) || expPerLevel <= 0) return;
  const double levels = std::floor(gained / expPerLevel);
  if (levels < 1) {
    total = static_cast<float>(gained);
    return;
  }
  level = static_cast<int>(std::clamp(level + levels, double{INT_MIN}, double{INT_MAX}));
  total = static_cast<float>(std::clamp(gained - levels * expPerLevel, 0.0, expPerLevel));
  // A remainder just below a level can round up to a full level as a float, and the range check in
  // PlayerStats accepts only values below it.
  if (total >= expPerLevel) total = 0;
}

int Player::GetPeakState() const {
  constexpr float kPeakHalfWidth = 0.1f;
  // Without a start tick there is no age to measure, so he counts as being at the first phase.
  if (playStartTick == 0) return 0;
  // Age and peak are both fractions of the career. With the peak at 0.4, phase 0 lasts to 0.2,
  // phase 1 to 0.3, the peak to 0.5, phase 3 to 0.7 and phase 4 from there on.
  const float age = static_cast<float>(TimeTick::Tick() - playStartTick) / stats->retireTick;
  const float peak = static_cast<float>(stats->peakTick) / stats->retireTick;
  if (peak - kPeakHalfWidth < age && age < peak + kPeakHalfWidth) return 2;
  if (age < peak) return age < peak / 2 ? 0 : 1;
  return age > peak + (1 - peak) / 2 ? 4 : 3;
}

// Phases 0 to 4 use the text keys heyday1 to heyday5.
std::string Player::GetPeakStateString() const { return Localization::Get(Format("heyday{0}", GetPeakState() + 1)); }

void Player::AdjustRetirementEffect() {
  const auto settle = [](int& base, int& level, float& exp) {
    constexpr int kLevelsPerKeptPoint = 10;
    // Integer division drops the rest: 37 levels leave 3 points.
    base += level / kLevelsPerKeptPoint;
    level = 0;
    exp = 0;
  };
  settle(stats->pow, stats->powLevel, stats->powExp);
  settle(stats->ctr, stats->ctrLevel, stats->ctrExp);
  settle(stats->agi, stats->agiLevel, stats->agiExp);
  settle(stats->chm, stats->chmLevel, stats->chmExp);
  stats->currentCondition = Const::fullCondition;
}

// The batter's control against the pitcher's power and control and the catcher's control.
int Player::GetHitRate(const Player& pitcher, const Player& catcher, int min, int max, float bonus) const {
  using enum PlayerPositionType;
  constexpr int kBatterWeight = 10, kPowerWeight = 2, kControlWeight = 6, kCatcherWeight = 3;
  constexpr int kEvenRate = 45;
  constexpr int kPointsPerPercent = 12;
  const int grade = PlayState::Instance->FriendlyGrade();
  // The same friendly grade goes to both sides, but it changes only players outside the user's
  // club.
  int attack = kBatterWeight * stats->GetRealControl(grade);
  if (stats->position == DH) attack = TruncateToInt(attack * kDesignatedHitterFactor);
  if (stats->position == P) attack = TruncateToInt(attack * kOutOfPositionFactor);
  const int defence = kPowerWeight * AtPosition(pitcher, P, pitcher.stats->GetRealPower(grade)) +
                      kControlWeight * AtPosition(pitcher, P, pitcher.stats->GetRealControl(grade)) +
                      kCatcherWeight * AtPosition(catcher, C, catcher.stats->GetRealControl(grade));
  // With all abilities at 100 and a bonus of 1, a fielder attacks with 1000 against 1100, and -100
  // / 12 + 45 gives 37. A designated hitter attacks with 1200 and gets 53.
  return Clamp((attack - TruncateToInt(defence * bonus)) / kPointsPerPercent + kEvenRate, min, max);
}

// The batter's power against the pitcher's.
int Player::GetRunRate(const Player& pitcher, int min, int max, float bonus) const {
  constexpr int kBatterWeight = 10, kPitcherWeight = 6;
  constexpr int kPointsPerPercent = 30;
  const int grade = PlayState::Instance->FriendlyGrade();
  const float factor = stats->position == PlayerPositionType::DH ? kDesignatedHitterFactor : 1;
  // Unlike in GetHitRate, a pitcher at bat is not halved here.
  const int attack = kBatterWeight * TruncateToInt(factor * stats->GetRealPower(grade));
  const int defence = kPitcherWeight * AtPosition(pitcher, PlayerPositionType::P, pitcher.stats->GetRealPower(grade));
  // No even rate is added, so a weak batter falls to `min`. Power 100 on both sides gives (1000 -
  // 600) / 30 = 13, or 20 for a designated hitter.
  return Clamp((attack - TruncateToInt(defence * bonus)) / kPointsPerPercent, min, max);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
