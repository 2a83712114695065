#pragma once

#include "club/roster/team/TeamVal.h"

namespace VellPackage::Tycoon {
class House;
}  // namespace VellPackage::Tycoon

// A lesson gives the coins for what it asks the player to buy, so that learning costs the career nothing.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Training;
class TrainingMachine;

void GiveLessonCoinsToBuild(const House& house);
void GiveLessonCoinsToHire(const PlayerList& candidates);
// Every grade's price of the machine.
void GiveLessonCoinsToBuild(const TrainingMachine& machine);
// One run of the course for that many players.
void GiveLessonCoinsToTrain(const Training& course, int players);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
