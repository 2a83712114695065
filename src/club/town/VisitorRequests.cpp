/*
 * Settles a visitor's request in one go: the player pays with condition, the career gains coins
 * and fans, and the answer tells the caller how much.
 */
#include "club/town/VisitorRequests.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/tables/PrefSoftBall.h"
#include "economy/Wallet.h"
#include "engine/base/numbers/Random.h"
#include "people/TycoonStateAD.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Grade 2 doubles the base number. With a base of 10 and luck between 0.8 and 1.2 that gives 16 to
// 24 fans, rounded up.
int RollFans(int grade) {
  constexpr float kLeastLuck = 0.8f, kMostLuck = 1.2f, kBonusPerGrade = 0.5f;
  return CeilToInt(Random::Range(kLeastLuck, kMostLuck) * (grade * kBonusPerGrade + 1) *
                   PrefSoftBall::Instance->peopleReqResUpFan);
}

}  // namespace

RequestAnswer AnswerVisitorRequest(const People& /*visitor*/, const Ref<Player>& responder) {
  // Spent before the grade is read below, so the answer counts the player as already more tired.
  responder->stats->AddCurrentCondition(-PrefSoftBall::Instance->peopleReqResConsumeCond);
  const RequestAnswer answer{RollFans(SharedControlSB::GetResEffectGrade(responder)),
                             Cost(CostType::Point, PrefTycoon::Instance->specResReward.PickRandInt())};
  Wallet::Instance->AddCredit(std::vector{answer.coins});
  UserData::Instance->SetFan(UserData::Instance->Fan() + answer.fans);
  SharedControlSB::Instance->SetDataModifiedFlag(true);
  // Raised last, so that listeners find the coins, fans and condition already changed.
  TycoonStateAD::OnStatUpdate.Raise(responder);
  return answer;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
