/*
 * Rates a sponsor's contract against the demand of its current grade and keeps the recent ratings.
 * MakeRating calls GetRating, which measures the club and compares the result with the demand,
 * then puts the rating at the front of satisfyCache, where IsUpgradable looks for a run of good
 * weeks. Per-week demands are rated by growth, so they also depend on ratingRefData, the measure
 * at the start of the week.
 */
#include "club/sponsors/SponsorVal.h"

#include <algorithm>

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/tables/PrefSoftBall.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using enum SponsorWantType;

constexpr int kGood = 1, kFair = 0, kBad = -1;

bool IsPerWeek(SponsorWantType type) {
  return type == WinNumPerWeek || type == PlayNumPerWeek || type == FanIncreaseNumPerWeek || type == GiftRevenuePerWeek;
}

// Where the club stands in what the demand is about.
int64_t Measure(SponsorWantType type) {
  const UserData& career = *UserData::Instance;
  switch (type) {
    // Both fan demands read the same total; GetRating turns it into a weekly increase by
    // subtraction.
    case FanNum:
    case FanIncreaseNumPerWeek: return career.Fan();
    case WinNumPerWeek: return career.MyTeam()->totalWinCount;
    case PlayNumPerWeek: return career.MyTeam()->totalPlayCount;
    case GiftRevenuePerWeek: return SharedControlSB::GetTotalGiftshopRevenue();
    case PlayerNum: return std::ssize(career.MyTeam()->allPlayer);
    case Rank: return career.league->GetPlayerRank();
    case None: break;
  }
  return 0;
}

// With a demand of 10, 15 and more is good, 10 to 14 fair and 9 bad. The good test comes first, so
// a demand of 0 is good even at 0.
int RateAmount(int64_t amount, int demand) {
  constexpr float kWellAbove = 1.5f;
  if (static_cast<float>(amount) >= kWellAbove * static_cast<float>(demand)) return kGood;
  return amount < demand ? kBad : kFair;
}

// `place` counts from 0.
int RatePlace(int64_t place, int demand) {
  constexpr int kWellAbove = 2;
  if (place <= demand - kWellAbove) return kGood;
  return place > demand ? kBad : kFair;
}

}  // namespace

void SponsorVal::Describe(TypeBuilder<SponsorVal>& type) {
  using T = SponsorVal;
  type.Fields<&T::id, &T::currentGrantGrade, &T::currentSatisfy>();
  type.Field<&T::satisfyCache>().SavedAsArray();
  type.Fields<&T::nextRatingTick, &T::lastAdTick, &T::ratingRefData>();
}

// The braces give satisfyCache one fair rating, so a new contract starts with a week that does not
// count towards an upgrade.
SponsorVal::SponsorVal(const Sponsor* sponsor)
    : id(sponsor->id), satisfyCache{kFair}, nextRatingTick(TimeTick::Tick() + PrefTycoon::Instance->tickPerWeek) {}

const Sponsor* SponsorVal::Const() const { return Sponsor::dict.at(id); }

const SponsorWant& SponsorVal::CurrentWant() const { return Const()->wantData.at(currentGrantGrade); }

void SponsorVal::ResetRatingReference() {
  const SponsorWantType type = CurrentWant().type;
  ratingRefData = IsPerWeek(type) ? std::optional(Measure(type)) : std::nullopt;
}

int SponsorVal::GetRating() {
  const SponsorWant& want = CurrentWant();
  if (want.type == None) return kGood;
  const int64_t measure = Measure(want.type);
  if (want.type == Rank) return RatePlace(measure, want.intValue);
  if (!IsPerWeek(want.type)) return RateAmount(measure, want.intValue);
  // Reads the old reference and stores the new one in one step. From 40 to 52 the growth is 12,
  // good for a demand of 8, and the next week starts at 52. Without a reference the growth is 0.
  const int64_t weekStart = std::exchange(ratingRefData, measure).value_or(measure);
  return RateAmount(measure - weekStart, want.intValue);
}

void SponsorVal::MakeRating() {
  currentSatisfy = GetRating();
  satisfyCache.insert(satisfyCache.begin(), currentSatisfy);
  if (satisfyCache.size() > kRatingsKept) satisfyCache.resize(kRatingsKept);
}

bool SponsorVal::IsUpgradable() const {
  const int weeks = PrefSoftBall::Instance->sponsorGoodToUpgradePeriod;
  // The size test must stay first: it keeps begin() + weeks inside the list.
  return std::ssize(satisfyCache) >= weeks &&
         std::all_of(satisfyCache.begin(), satisfyCache.begin() + weeks, [](int rating) { return rating > kFair; });
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
