#pragma once

#include "club/tables/GameCond.h"
#include "core/settings/Pref.h"
#include "economy/Cost.h"
#include "economy/Reward.h"
#include "engine/base/Handle.h"
#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"
#include "town/field/HousePos.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// An offer of the credit shop: pay `cost`, receive `good`.
struct CreditItemValue {
  static void Describe(TypeBuilder<CreditItemValue>& type);

  Cost cost;
  Cost good;
};

// One step of the daily ladder of advert rewards.
struct RewardAdTime {
  static void Describe(TypeBuilder<RewardAdTime>& type);

  float time = 0;  // Real seconds after the previous step was taken.
  Cost cost;
};

// The game's settings. Loading them also makes the rule facade and the look generator.
class PrefSoftBall : public Pref<PrefSoftBall> {
 public:
  static void Describe(TypeBuilder<PrefSoftBall>& type);

  void Init() override;
  // Nothing of these settings is kept in the preferences store.
  void LoadPref() override {}
  void SavePref() override {}
  void ResetPref() override {}

  // An empty pack for an unknown id.
  RewardPack GetPackage(const std::string& id) const;

  int coreDataVersion = 1;
  int tickOfRegularMatch = 0;  // Within a week.
  int capacityPerLivingRoom = 0;
  FieldSize maxFieldSize;
  std::vector<Cost> expandCostPerExecute;  // Per new cell.
  Curve giftBuyRatioBonusByRank;
  int peopleReqResUpFan = 0;
  int peopleReqResConsumeCond = 0;
  int houseReqStatUpCond = 0;
  int houseStatUpConsumeCond = 0;
  int playerActReqCond = 0;
  int conditionWarningCond = 0;
  int warnRetirementOfDay = 0;
  std::string storePageUrl;  // Where a review is written.
  int defaultSpeakerTicket = 0;
  Cost speakerTicketCost;
  std::vector<int> interiorADViewRewardCount;
  std::vector<int> interiorAdViewReward;
  Cost hiddenPlayerHireCost;

  int endInning = 0;
  int overtimeInning = 0;
  GameCond regularGameCond;
  GameCond playoffGameCond;
  GameCond finalGameCond;
  std::vector<GameCond> suddenGameCond;
  std::vector<GameCond> friendlyGameCond;  // Easy, even, hard.
  Curve statExpCurve;
  float statExp = 0;  // Experience per ability level.
  int gamePerDecreasesCond = 0;

  // Weeks.
  int sponsorGoodToUpgradePeriod = 0;
  int sponsorBadToDisagreementPeriod = 0;

  std::vector<CreditItemValue> gemItem;  // In the order of the store's products.
  std::vector<CreditItemValue> coinItem;
  std::vector<RewardPack> packageItem;

  // Ticks.
  int intervalAd = 0;
  int intervalSns = 0;
  int intervalPr = 0;
  int intervalTraining = 0;

  Handle<Node> homeSlotPref;
  Handle<Node> awaySlotPref;
  Handle<Node> chanceSlotPref;
  Handle<Node> normalHitPref;
  Handle<Node> coolHitPref;
  Handle<Node> criticalHitPref;
  Handle<Node> catcherDustPref;
  Handle<Node> runDustPref;

  // What a retiring player must exceed to enter an empty category of the hall of fame.
  float hofMinHr = 0;
  float hofMinHt = 0;
  float hofMinSo = 0;
  float hofMinRbi = 0;
  float hofMinPt = 0;
  float hofMinPow = 0;
  float hofMinAgi = 0;
  float hofMinChm = 0;
  float hofMinCtr = 0;

  std::vector<Cost> attReward;
  std::vector<RewardAdTime> rewardAdTime;

 private:
  void CheckValues() const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
