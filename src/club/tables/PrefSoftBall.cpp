/*
 * Registers the game's settings, sets up the shared control objects and checks the loaded values.
 * Init creates one object for the rules and one for the looks, then points the Instance handles of
 * their base classes at them. CheckValues is registered as a data check and reports what it finds
 * through ReportFault, with two helpers for match stakes and sponsor periods.
 */
#include "club/tables/PrefSoftBall.h"

#include "club/SharedControlSB.h"
#include "club/career/Purchases.h"
#include "club/sponsors/SponsorVal.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/items/Item.h"
#include "people/looks/AppearanceControlSB.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

void CheckStakes(const GameCond& stakes) {
  // Leaves at once when either reward is missing, because the next line reads through winReward.
  if (!stakes.winReward || !stakes.losePanalty) return ReportFault("every match needs a winReward and a losePanalty");
  if (stakes.winReward->rewardCredit01._type != CostType::Point) ReportFault("a winReward starts with coins");
}

// The upper bound is the number of ratings a contract keeps: a longer run of weeks could never be
// found in its history. The message spells out the 5, so change it together with kRatingsKept.
void CheckRatingPeriod(int weeks) {
  if (weeks < 1 || weeks > static_cast<int>(SponsorVal::kRatingsKept)) ReportFault("a sponsor period is 1 to 5 weeks");
}

}  // namespace

void CreditItemValue::Describe(TypeBuilder<CreditItemValue>& type) {
  type.Fields<&CreditItemValue::cost, &CreditItemValue::good>();
}

void RewardAdTime::Describe(TypeBuilder<RewardAdTime>& type) {
  type.Fields<&RewardAdTime::time, &RewardAdTime::cost>();
}

void PrefSoftBall::Describe(TypeBuilder<PrefSoftBall>& type) {
  using T = PrefSoftBall;
  type.Base<PrefBase>();
  type.Fields<&T::coreDataVersion, &T::tickOfRegularMatch, &T::capacityPerLivingRoom, &T::maxFieldSize,
              &T::expandCostPerExecute, &T::giftBuyRatioBonusByRank, &T::peopleReqResUpFan, &T::peopleReqResConsumeCond,
              &T::houseReqStatUpCond, &T::houseStatUpConsumeCond, &T::playerActReqCond, &T::conditionWarningCond,
              &T::warnRetirementOfDay, &T::storePageUrl, &T::defaultSpeakerTicket, &T::speakerTicketCost,
              &T::interiorADViewRewardCount, &T::interiorAdViewReward, &T::hiddenPlayerHireCost>();
  type.Fields<&T::endInning, &T::overtimeInning, &T::regularGameCond, &T::playoffGameCond, &T::finalGameCond,
              &T::suddenGameCond>();
  // One entry for each difficulty: easy, even and hard.
  type.Field<&T::friendlyGameCond>().Size(3);
  type.Fields<&T::statExpCurve, &T::statExp, &T::gamePerDecreasesCond, &T::sponsorGoodToUpgradePeriod,
              &T::sponsorBadToDisagreementPeriod, &T::gemItem, &T::coinItem, &T::packageItem, &T::intervalAd,
              &T::intervalSns, &T::intervalPr, &T::intervalTraining>();
  type.OptionalFields<&T::homeSlotPref, &T::awaySlotPref, &T::chanceSlotPref, &T::normalHitPref, &T::coolHitPref,
                      &T::criticalHitPref, &T::catcherDustPref, &T::runDustPref>();
  type.Fields<&T::hofMinHr, &T::hofMinHt, &T::hofMinSo, &T::hofMinRbi, &T::hofMinPt, &T::hofMinPow, &T::hofMinAgi,
              &T::hofMinChm, &T::hofMinCtr, &T::attReward, &T::rewardAdTime>();
  type.Check<&T::CheckValues>(CheckedBy::DataCheck);
}

void PrefSoftBall::Init() {
  Pref::Init();
  // All three handles share this one object, so code that knows only SharedControl or
  // SharedControlAD still reaches the SharedControlSB. Replacing the object means setting all
  // three again.
  SharedControlSB::Instance = MakeRef<SharedControlSB>();
  SharedControlAD::Instance = SharedControlSB::Instance;
  SharedControl::Instance = SharedControlSB::Instance;
  // The same pattern for the looks: the base handle and the derived one must name the same object.
  AppearanceControlSB::Instance = MakeRef<AppearanceControlSB>();
  AppearanceControl::Instance = AppearanceControlSB::Instance;
}

RewardPack PrefSoftBall::GetPackage(const std::string& id) const {
  // The search compares ids and stops at the first match, so of two packs with the same id the
  // later one is not reached.
  const auto pack = std::ranges::find(packageItem, id, &RewardPack::id);
  return pack == packageItem.end() ? RewardPack() : *pack;
}

void PrefSoftBall::CheckValues() const {
  if (statExp <= 0) ReportFault("statExp must be above 0");
  // Equal values pass: with an endInning of 9, an overtimeInning of 9 is accepted and 8 is
  // reported.
  if (overtimeInning < endInning) ReportFault("overtimeInning lies before endInning");
  if (expandCostPerExecute.empty() || suddenGameCond.empty() || attReward.empty() || rewardAdTime.empty()) {
    ReportFault("expandCostPerExecute, suddenGameCond, attReward and rewardAdTime each need an entry");
  }
  // The ticket panel's gauge runs up to the last mark.
  if (interiorADViewRewardCount.empty()) ReportFault("interiorADViewRewardCount needs at least one mark");
  // Compares lengths only: three marks with two rewards are reported, whatever their values.
  if (interiorADViewRewardCount.size() != interiorAdViewReward.size()) ReportFault("each advert mark needs a reward");
  // Both periods count weekly ratings, so both are held to the length of the kept history.
  CheckRatingPeriod(sponsorGoodToUpgradePeriod);
  CheckRatingPeriod(sponsorBadToDisagreementPeriod);
  // The braces copy the three GameConds, which is enough because CheckStakes only reads them.
  for (const GameCond& stakes : {regularGameCond, playoffGameCond, finalGameCond}) CheckStakes(stakes);
  // An empty list passes here without a report; for suddenGameCond the test for missing entries
  // above covers that case.
  std::ranges::for_each(suddenGameCond, CheckStakes);
  std::ranges::for_each(friendlyGameCond, CheckStakes);
  for (const RewardPack& pack : packageItem) {
    for (const std::string& itemId : pack.itemId) {
      // Looks up each id in the item table, which therefore has to be loaded before this check
      // runs. The report names the pack as well, since several packs may hold the same item.
      if (!Item::Find(itemId)) ReportFault(pack.id + " holds the unknown item " + itemId);
    }
  }
  CheckProducts(*this);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
