/*
 * Runs the sponsors' part of a career once per call of OnDayNoon. Contracts are rated first and
 * the failed ones dropped, then new offers are drawn at random, and on the first day of a week the
 * contracts that are left pay their grants. The steps share the contract list and the offer list
 * in UserData, so a contract cancelled in a call pays nothing in that call. GetSponsorOfferRatio
 * turns a sponsor's first want into the chance of its offer.
 */
#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/GameCoreState.h"
#include "club/career/UserData.h"
#include "club/sponsors/SponsorVal.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/PrefSoftBall.h"
#include "core/local/Localization.h"
#include "core/utility/Utility.h"
#include "engine/base/Format.h"
#include "town/PrefTycoon.h"
#include "ui/toast/ToasterMessage.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr float kKeenChance = 0.2f, kFairChance = 0.1f;

void Toast(const std::string& key, const FormatArgument& argument) {
  if (ToasterMessage::Instance)
    ToasterMessage::Instance->PopMessage(Format(Localization::Get(key), argument), nullptr, "");
}

// Looks at the front of satisfyCache only. With a period of 3, the ratings -1, -1, -1, 0 end the
// contract, while -1, 0, -1, -1 do not, and fewer than 3 ratings are too few to judge.
bool HasGivenUp(const SponsorVal& contract) {
  constexpr int kBadRating = -1;
  const std::vector<int>& ratings = contract.satisfyCache;
  const int weeks = PrefSoftBall::Instance->sponsorBadToDisagreementPeriod;
  return std::ssize(ratings) >= weeks && std::count(ratings.begin(), ratings.begin() + weeks, kBadRating) == weeks;
}

void RateContracts(std::vector<Ref<SponsorVal>>& contracts) {
  const int now = TimeTick::Tick();
  // Runs from the back, so that an erase moves only contracts that were already rated.
  for (int index = static_cast<int>(contracts.size()) - 1; index >= 0; --index) {
    const Ref<SponsorVal> contract = contracts[index];
    // The due tick moves on in whole weeks until it lies past now, so a contract that is several
    // weeks late gets one rating. With 100 ticks a week, a due tick of 50 at tick 260 becomes 350.
    if (now < contract->nextRatingTick) continue;
    while (contract->nextRatingTick <= now) contract->nextRatingTick += PrefTycoon::Instance->tickPerWeek;
    contract->MakeRating();
    if (!HasGivenUp(*contract)) continue;
    Toast("msg_sponsorContractCancel", Localization::Get(contract->Const()->nameCode));
    contracts.erase(contracts.begin() + index);
  }
}

void CollectOffers(std::vector<std::string>& offers) {
  int count = 0;
  for (const Sponsor* row : Sponsor::list) {
    if (SharedControl::IsLocked({row->unlockCond}) || SharedControlSB::Instance->IsSponsorAgreemented(row->id))
      continue;
    // An offer that still waits in the list is not added again, so `count` tells the new ones
    // alone.
    if (!Utility::GetRandRatio(GameCoreState::GetSponsorOfferRatio(*row)) || Holds(offers, row->id)) continue;
    offers.push_back(row->id);
    ++count;
  }
  if (count == 0) return;
  Toast("sponsorSuggest", count);
  TycoonStateSB::Instance->NewMessage({MessageType::NewSponsorOffer, std::to_string(count)});
}

void PayGrants(const std::vector<Ref<SponsorVal>>& contracts) {
  int64_t total = 0;
  for (auto contract = contracts.rbegin(); contract != contracts.rend(); ++contract) {
    const int grant = (*contract)->CurrentWant().grantPerMonth;
    Wallet::Instance->AddCredit(CostType::Point, grant);
    total += grant;
  }
  if (total > 0) Toast("getSponsorGrant", Format("<sprite=\"points\" name=coins>{0:n0}", total));
}

// For a wanted 100, a level of 150 gives the keen chance, 100 to 149 the fair one and 99 none.
float ChanceByLevel(int64_t level, int wanted) {
  constexpr double kKeenFactor = 1.5;
  return level >= kKeenFactor * wanted ? kKeenChance : level >= wanted ? kFairChance : 0;
}

// A lower rank is better here: for a wanted 5, ranks up to 3 are keen, 4 and 5 fair, and 6 gives
// none.
float ChanceByRank(int rank, int wanted) {
  constexpr int kKeenLead = 2;
  return rank <= wanted - kKeenLead ? kKeenChance : rank <= wanted ? kFairChance : 0;
}

// A weekly demand is held against the whole career.
float ChanceByTotal(int64_t total, int wantedPerWeek) {
  // A want of 4 a week needs a total of 12. The 64-bit factor keeps the product from overflowing
  // an int.
  constexpr int64_t kWeeks = 3;
  return total >= kWeeks * wantedPerWeek ? kFairChance : 0;
}

}  // namespace

void GameCoreState::OnDayNoon() {
  const PrefTycoon& clock = *PrefTycoon::Instance;
  RateContracts(userData->sponsor);
  CollectOffers(userData->sponsorOfferList);
  // True through the first day's ticks of each week: with 70 ticks a week and 10 a day, tick 145
  // leaves 5 and pays.
  if (TimeTick::Tick() % clock.tickPerWeek < clock.tickPerDay) PayGrants(userData->sponsor);
}

// Only the first want counts, so a sponsor's wantData must hold at least one.
float GameCoreState::GetSponsorOfferRatio(const Sponsor& row) {
  using enum SponsorWantType;
  const UserData& career = *UserData::Instance;
  const TeamVal& team = *career.MyTeam();
  const int wanted = row.wantData.at(0).intValue;
  switch (row.wantData.at(0).type) {
    case FanNum: return ChanceByLevel(career.Fan(), wanted);
    case PlayerNum: return ChanceByLevel(std::ssize(team.allPlayer), wanted);
    case Rank: return ChanceByRank(career.league->GetPlayerRank(), wanted);
    case WinNumPerWeek: return ChanceByTotal(team.totalWinCount, wanted);
    case PlayNumPerWeek: return ChanceByTotal(team.totalPlayCount, wanted);
    case FanIncreaseNumPerWeek: return ChanceByTotal(career.Fan(), wanted);
    case GiftRevenuePerWeek: return ChanceByTotal(SharedControlSB::GetTotalGiftshopRevenue(), wanted);
    default: return 0;
  }
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
