/*
 * Keeps the shared choice of trainees in a list of fixed length where null means free. Changes
 * made by a press raise OnTrSelectedChange after the list is updated, so listeners read the new
 * state.
 */
#include "screens/training/MenuTraining.h"

#include "club/Lists.h"
#include "club/houses/TrainingRun.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

bool MenuTraining::AddTrPlayerSlot(const Ref<Player>& player) {
  trSelectedPlayer.at(0) = player;
  OnTrSelectedChange.Raise();
  return true;
}

void MenuTraining::RemoveTrPlayerSlot(Ref<Player> player) {
  if (!IsTrSelected(player)) return;
  // The check above guarantees that the index exists. The slot is emptied, not erased, so the
  // others keep their positions.
  trSelectedPlayer.at(IndexIn(trSelectedPlayer, player)) = nullptr;
  OnTrSelectedChange.Raise();
}

void MenuTraining::FreeAllSlots() {
  trSelectedPlayer.assign(maxPlayerNum, nullptr);
  OnTrSelectedChange.Raise();
}

// Free slots hold null, so without the first test a null player would count as picked.
bool MenuTraining::IsTrSelected(const Ref<Player>& player) { return player && Holds(trSelectedPlayer, player); }

void MenuTraining::CheckTrList(const std::vector<Ref<Player>>& confirmedList) {
  for (Ref<Player>& player : trSelectedPlayer) {
    if (!Holds(confirmedList, player)) player = nullptr;
  }
}

std::vector<Ref<Player>> MenuTraining::Trainees() {
  // Works on a copy, because erasing from the shared list would shorten it.
  std::vector<Ref<Player>> trainees = trSelectedPlayer;
  std::erase(trainees, Ref<Player>());
  return trainees;
}

Cost MenuTraining::PriceOf(const Training& course, int runs) {
  return TrainingPrice(course, GetTrainingPlayerNum(), runs);
}

void MenuTraining::SetSelectedTraining(const Training* training) {
  selectedTraining = training;
  OnSelectedTraining.Raise(training);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
