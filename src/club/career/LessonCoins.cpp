/*
 * Looks up the price of what a lesson asks for and adds it to the wallet at once. Nothing records
 * that it was given, so a second call pays again.
 */
#include "club/career/LessonCoins.h"

#include "club/SharedControlSB.h"
#include "club/houses/Training.h"
#include "club/houses/TrainingRun.h"
#include "economy/Wallet.h"
#include "town/field/House.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void GiveLessonCoinsToBuild(const House& house) { Wallet::Instance->AddCredit({house.buildCost}); }

// Each candidate brings their own recruit cost, and an empty list adds nothing.
void GiveLessonCoinsToHire(const PlayerList& candidates) {
  for (const Ref<Player>& candidate : candidates)
    Wallet::Instance->AddCredit({SharedControlSB::GetRecruitCost(candidate)});
}

void GiveLessonCoinsToBuild(const TrainingMachine& machine) { Wallet::Instance->AddCredit(machine.buildCost); }

void GiveLessonCoinsToTrain(const Training& course, int players) {
  Wallet::Instance->AddCredit({TrainingPrice(course, players, 1)});
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
