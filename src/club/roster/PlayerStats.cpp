/*
 * Draws a player's abilities, career length and pitches, and works out how strong he is at a given
 * moment. The constructor settles grade and position first, because the abilities, growth rate and
 * pitches depend on them. Reading an ability runs in a fixed order: base plus level, then the
 * difficulty bonus for players outside the user's club, then the scaling by current condition. The
 * club number and league progress come from the shared UserData, so the same stats can give other
 * results as the season moves on.
 */
#include "club/roster/PlayerStats.h"

#include "club/career/UserData.h"
#include "club/tables/Const.h"
#include "club/tables/PrefSoftBall.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The growth rate multiplies the experience gained, and the budget is what RandomState shares out
// among the four abilities.
struct GradeTraits {
  float growthRate;
  int abilityBudget;
};

GradeTraits TraitsOf(PlayerGradeType grade) {
  switch (grade) {
    case PlayerGradeType::R: return {1.1f, 100};
    case PlayerGradeType::SR: return {1.3f, 140};
    case PlayerGradeType::SSR: return {1.6f, 200};
    case PlayerGradeType::UR: return {2.0f, 320};
    // Grade N lands here, and so does a value that is no grade.
    default: return {1.0f, 80};
  }
}

// Both ends can be drawn.
template <class Enum>
Enum DrawBetween(Enum first, Enum last) {
  // Range leaves out its upper end, hence the + 1. The enumerators between the two ends must be
  // consecutive, or a number without a name could be drawn.
  return static_cast<Enum>(Random::Range(static_cast<int>(first), static_cast<int>(last) + 1));
}

// Null for a value outside the table.
template <class Enum, size_t N>
const char* NameAt(const char* const (&names)[N], Enum value) {
  // A negative value turns into a huge index and so fails the bound check as well.
  const size_t index = static_cast<size_t>(value);
  return index < N ? names[index] : nullptr;
}

// Kinds without a case, such as P_sc, give an empty name. GetRandomSpec does not draw that one.
std::string PitchName(PlayerSpecialist pitch) {
  switch (pitch) {
    case PlayerSpecialist::None: return Localization::Get("noExist");
    case PlayerSpecialist::P_fa: return Localization::Get("ball_fa");
    case PlayerSpecialist::P_ch: return Localization::Get("ball_sh");
    case PlayerSpecialist::P_cu: return Localization::Get("ball_cu");
    case PlayerSpecialist::P_si: return Localization::Get("ball_drop");
    case PlayerSpecialist::P_ri: return Localization::Get("ball_rise");
    case PlayerSpecialist::P_sl: return Localization::Get("ball_sl");
    default: return "";
  }
}

constexpr float kLegendGrowth = 1.5f;

// Experience short of the next level: each level's worth is taken off as it is gained.
bool IsExpToNextLevel(const PlayerStats&, const float& exp) {
  // A value that is not a number fails both comparisons and is refused.
  return exp >= 0 && exp < PrefSoftBall::Instance->statExp;
}

bool IsGrowthRate(const PlayerStats&, const float& rate) {
  // The ceiling is a legend of grade UR: 2.0 * 1.5 = 3.0. It is included, since the constructor
  // can produce exactly that rate.
  return rate >= 0 && rate <= PlayerStats::GetRating(PlayerGradeType::UR) * kLegendGrowth;
}

}  // namespace

// The experience fields and the growth rate are registered one by one because each carries a range
// check; the rest go in groups between them, which keeps the order of the class.
void PlayerStats::Describe(TypeBuilder<PlayerStats>& type) {
  using T = PlayerStats;
  constexpr std::string_view kExp = "experience short of a level";
  type.Fields<&T::position, &T::condition, &T::pow, &T::powLevel>();
  type.Field<&T::powExp>().Within<IsExpToNextLevel>(kExp);
  type.Fields<&T::ctr, &T::ctrLevel>();
  type.Field<&T::ctrExp>().Within<IsExpToNextLevel>(kExp);
  type.Fields<&T::agi, &T::agiLevel>();
  type.Field<&T::agiExp>().Within<IsExpToNextLevel>(kExp);
  type.Fields<&T::chm, &T::chmLevel>();
  type.Field<&T::chmExp>().Within<IsExpToNextLevel>(kExp);
  type.Fields<&T::sex, &T::type, &T::origins, &T::legend, &T::hobby, &T::specs, &T::teamNum, &T::peakTick,
              &T::retireTick, &T::currentCondition>();
  type.Field<&T::rate>().Within<IsGrowthRate>("a growth rate of the grades");
}

PlayerStats::PlayerStats(std::optional<PlayerGradeType> grade, std::optional<PlayerPositionType> pos, int teamNum,
                         bool isLegend)
    : legend(isLegend), teamNum(teamNum) {
  sex = DrawBetween(PlayerSexType::Male, PlayerSexType::Female);
  // A given grade is used as it is; the legend flag only widens the draw.
  origins = grade ? *grade : DrawBetween(PlayerGradeType::N, isLegend ? PlayerGradeType::UR : PlayerGradeType::R);
  hobby = DrawBetween(PlayerHobbyType::N, PlayerHobbyType::RC);
  position = pos ? *pos : DrawBetween(PlayerPositionType::P, PlayerPositionType::DH);
  // Needs the position from the line above, since only a pitcher gets pitches.
  specs = GetRandomSpec(position);
  RandomState(origins, 0);
  const int tickPerMonth = PrefTycoon::Instance->tickPerMonth;
  peakTick = Random::Range(Const::peakMonthRangeStart, Const::peakMonthRangeEnd) * tickPerMonth;
  retireTick = Random::Range(Const::retireMonthRangeStart, Const::retireMonthRangeEnd) * tickPerMonth;
  // RandomState has just set the maximum, so the player starts fully rested. Copied any earlier,
  // it would still be 0.
  currentCondition = condition;
  rate = GetRating(origins) * (isLegend ? kLegendGrowth : 1);
}

Ref<PlayerStats> PlayerStats::ForLeagueRank(PlayerGradeType grade, PlayerPositionType pos, int leagueRank,
                                            int teamNum) {
  constexpr int kBonusPerRank = 50;
  const auto stats = MakeRef<PlayerStats>(grade, pos, teamNum, false);
  // Replaces the abilities that the constructor drew. Rank 3 passes a bonus of 100; rank 1 and
  // anything below it pass 0.
  stats->RandomState(grade, std::max(kBonusPerRank * (leagueRank - 1), 0));
  return stats;
}

float PlayerStats::GetRating(PlayerGradeType grade) { return TraitsOf(grade).growthRate; }

std::vector<PlayerSpecialist> PlayerStats::GetRandomSpec(PlayerPositionType pos) {
  using enum PlayerSpecialist;
  constexpr int kMostPitches = 5;
  if (pos != PlayerPositionType::P) return {};
  const int count = Random::Range(1, kMostPitches + 1);
  std::vector<PlayerSpecialist> pitches = {P_cu, P_si, P_ri, P_ch, P_sl};
  Random::Generator().Shuffle(pitches);
  // The fastball goes in after the shuffle, so the cut to `count` cannot lose it. A count of 3
  // keeps the fastball and two others, and the largest count, 5, still drops one of the six.
  pitches.insert(pitches.begin(), P_fa);
  pitches.resize(count);
  return pitches;
}

// Charm gets what the other three leave of the budget.
void PlayerStats::RandomState(PlayerGradeType grade, int bonus) {
  constexpr int kSpread = 5;
  const int total = TraitsOf(grade).abilityBudget;
  // Without a bonus, grade N has a budget of 80, so each of these three lands between 15 and 25,
  // and charm between 5 and 35.
  for (int* ability : {&pow, &agi, &ctr}) *ability = bonus + total / 4 + Random::Range(-kSpread, kSpread + 1);
  chm = total + bonus - pow - agi - ctr;
  condition = Const::fullCondition;
}

int PlayerStats::GetBonus() {
  constexpr int kAtFirstStage = -30;
  constexpr int kSteepStages = 9;
  constexpr int kPerSteepStage = 20;
  constexpr int kPerLaterStage = 5;
  constexpr int kPerRetry = 5;
  const League& league = *UserData::Instance->league;
  const int steep = std::min(league.stageNum, kSteepStages);
  const int later = league.stageNum - steep;
  // The first stage at the first try (tryNum 0) gives -30 + 20 = -10. Stage 12 with tryNum 2 gives
  // -30 + 180 + 15 - 10 = 155.
  return kAtFirstStage + kPerSteepStage * steep + kPerLaterStage * later - kPerRetry * league.tryNum;
}

int PlayerStats::GetFriendlyBonus(int friendlyType) {
  constexpr int kEasy = 1, kHard = 3;
  constexpr int kHandicap = 20;
  // An even friendly and a match that is no friendly both add nothing.
  return friendlyType == kEasy ? -kHandicap : friendlyType == kHard ? kHandicap : 0;
}

int PlayerStats::WithDifficulty(int ability, int friendlyType) const {
  constexpr int kWeakestRival = 5;
  if (teamNum == UserData::Instance->teamNum) return ability;
  // The floor keeps a rival from reaching zero or less: ability 20 with a stage bonus of -10 in an
  // easy friendly comes to -10 and is raised to 5.
  return std::max(GetBonus() + GetFriendlyBonus(friendlyType) + ability, kWeakestRival);
}

// A rested player (1000) plays at 110 %.
float PlayerStats::GetConditionRate() const {
  constexpr float kScalePerPoint = 0.0011f;
  return currentCondition * kScalePerPoint;
}

// The fraction is dropped: ability 50 at condition 500 is 27.5 and counts as 27.
int PlayerStats::ScaleByCondition(int ability) const { return TruncateToInt(GetConditionRate() * ability); }

int PlayerStats::GetSumMainStats(int friendlyType) const {
  return GetRealPower(friendlyType) + GetRealControl(friendlyType);
}

// Charm is not part of this sum or the next. Friendly type 0 leaves out the friendly handicap, but
// the stage bonus still counts for a rival.
int PlayerStats::GetSumAllStats() const { return GetSumMainStats(0) + GetRealAgi(0); }

int PlayerStats::GetSumAllUsefulStats() const { return GetSumMainStats(0) + GetRealAgi(0) / 2; }

// Takes negative amounts too; the result stays between 0 and the player's own maximum.
void PlayerStats::AddCurrentCondition(int cond) { currentCondition = Clamp(currentCondition + cond, 0, condition); }

int PlayerStats::GetCost() const {
  constexpr int kCoinsPerGrade = 30000;
  // Grades count from 1, so N costs 30000 and UR 150000.
  return static_cast<int>(origins) * kCoinsPerGrade;
}

// An effect on an ability and one on its experience both report the final ability, levels included
// but without difficulty or condition. Other effects report 0.
int PlayerStats::GetEffectTypeValue(EffectType effect) const {
  using enum EffectType;
  if (effect == UpPow || effect == UpPowExp) return FinalPow();
  if (effect == UpAgi || effect == UpAgiExp) return FinalAgi();
  if (effect == UpChm || effect == UpChmExp) return FinalChm();
  if (effect == UpCtr || effect == UpCtrExp) return FinalCtr();
  return 0;
}

int PlayerStats::RandomAround(int ability) const {
  constexpr int kUntrainedLow = 10, kUntrainedHigh = 19;
  const int spread = ability / 3;
  // An ability below 3 has no third to vary by, so a value from 10 to 19 is drawn and difficulty
  // is left out.
  if (spread < 1) return Random::Range(kUntrainedLow, kUntrainedHigh + 1);
  // For the user's own player with ability 30 this gives 20 to 39, as the upper end is not drawn.
  return WithDifficulty(ability, 0) + Random::Range(-spread, spread);
}

int PlayerStats::GetConditionIndex(int condition) {
  // A condition equal to a threshold belongs to the higher class.
  return condition < Const::middleCondition ? 0 : condition < Const::highCondition ? 1 : 2;
}

std::string PlayerStats::GetConditionEmoticon(int condition) {
  // Ordered by condition index, from low to high, so the sprite numbers run backwards.
  constexpr const char* kEmoticons[] = {"<sprite=\"points\" name=cond_2>", "<sprite=\"points\" name=cond_1>",
                                        "<sprite=\"points\" name=cond_0>"};
  return kEmoticons[GetConditionIndex(condition)];
}

std::string PlayerStats::GetPosString(PlayerPositionType pos) {
  // The order must follow PlayerPositionType, whose value is the index; the same holds for the
  // short names below.
  constexpr const char* kKeys[] = {"pos_p",         "pos_catcher",  "pos_1b",       "pos_2b",       "pos_3b",
                                   "pos_shortStop", "pos_lFielder", "pos_cFielder", "pos_rFielder", "pos_dh"};
  const char* key = NameAt(kKeys, pos);
  return key ? Localization::Get(key) : EnumName(pos);
}

std::string PlayerStats::GetPosStringSimple(PlayerPositionType pos) {
  constexpr const char* kNames[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  const char* name = NameAt(kNames, pos);
  return name ? name : EnumName(pos);
}

std::string PlayerStats::GetHobbyString(PlayerHobbyType hobby) {
  // Indexed by PlayerHobbyType, so a new hobby needs its key at the same place.
  constexpr const char* kKeys[] = {"noExist",   "h_swim",   "h_marathon", "h_bicycle",   "h_yoga",        "h_shooting",
                                   "h_dart",    "h_diy",    "h_dance",    "h_broadcast", "h_bodybuilder", "h_climbing",
                                   "h_jogging", "h_roller", "h_archery",  "h_racing"};
  const char* key = NameAt(kKeys, hobby);
  return key ? Localization::Get(key) : "";
}

std::string PlayerStats::GetSpecString(const std::vector<PlayerSpecialist>& specs, int displayType) {
  constexpr const char* kSeparators[] = {", ", " / ", "\n"};
  if (specs.empty()) return Localization::Get("noExist");
  std::vector<std::string> names;
  for (PlayerSpecialist pitch : specs) names.push_back(PitchName(pitch));
  const char* separator = NameAt(kSeparators, displayType);
  // An unknown `displayType` joins the names with nothing between them.
  return Join(names, separator ? separator : "");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
