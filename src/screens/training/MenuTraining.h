#pragma once

#include "club/houses/Training.h"
#include "club/roster/Player.h"
#include "core/events/VellAction.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Who is picked for a course, and which course is on show. It outlives the screens and is not saved.
class MenuTraining {
 public:
  static constexpr int maxPlayerNum = 1;

  // An empty entry is a free slot.
  static inline std::vector<Ref<Player>> trSelectedPlayer = std::vector<Ref<Player>>(maxPlayerNum);
  static inline VellAction<> OnTrSelectedChange;
  static inline VellAction<const Training*> OnSelectedTraining;

  // He takes the first slot from whoever had it.
  static bool AddTrPlayerSlot(const Ref<Player>& player);
  static void RemoveTrPlayerSlot(Ref<Player> player);
  static void FreeAllSlots();
  static bool IsTrSelected(const Ref<Player>& player);
  // Silently frees the slots of those who are not in the list.
  static void CheckTrList(const std::vector<Ref<Player>>& confirmedList);
  // The players of the filled slots.
  static std::vector<Ref<Player>> Trainees();
  static int GetTrainingPlayerNum() { return static_cast<int>(Trainees().size()); }
  // For all who are picked.
  static Cost PriceOf(const Training& course, int runs);

  static const Training* SelectedTraining() { return selectedTraining; }
  static void SetSelectedTraining(const Training* training);

 private:
  static inline const Training* selectedTraining = nullptr;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
