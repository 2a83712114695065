/*
 * Works out what a course costs and applies it to a player. TrainPlayer takes no money, so the
 * caller pairs it with TrainingPrice for the same number of runs.
 */
#include "club/houses/TrainingRun.h"

#include "club/SharedControlSB.h"
#include "town/clock/TimeTick.h"
#include "town/field/Field.h"
#include "town/field/House.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

int BestTrainingHouseGrade() {
  int best = 0;
  for (const int uid : Field::Instance->GetHouseUIDList("hTraining")) {
    best = std::max(best, Field::Instance->GetHouseVal(uid)->Const()->grade);
  }
  return best;
}

Cost TrainingPrice(const Training& course, int players, int runs) {
  return course.costPerPlayer * static_cast<float>(players) * static_cast<float>(runs);
}

TrainingOutcome TrainPlayer(const Ref<Player>& player, const Training& course, int runs) {
  constexpr float kBonusPerGrade = 0.25f;
  player->stats->AddCurrentCondition(-course.consumeCond * runs);
  player->lastTrainingTick = TimeTick::Tick();
  const int grade = SharedControlSB::GetTrainingEffectGrade(player, &course);
  // One grade is drawn for the whole call and applies to all its runs. Two runs at grade 4 give 2
  // * (1 + 0.25 * 4) = 4 times the course's effects; at grade 0 they give twice.
  const EffectOptionTable effects = EffectOptionTable(course.effectOption) * static_cast<float>(runs) *
                                    (1 + kBonusPerGrade * static_cast<float>(grade));
  return {grade, SharedControlSB::Instance->AdjustEffect(player, effects, false)};
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
