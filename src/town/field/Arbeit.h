#pragma once

#include "core/events/VellAction.h"
#include "economy/Cost.h"
#include "people/Character.h"

namespace VellPackage::Tycoon {

// The part-time job that a kind of house offers; none when it has no places.
struct ArbeitOption {
  int maxJobCount = 0;
  // Per worker and finished job.
  Cost salary;

  static void Describe(TypeBuilder<ArbeitOption>& type);
};

// The workers of one house and their running job, which takes a game week.
struct ArbeitPlayer {
  static void Describe(TypeBuilder<ArbeitPlayer>& type);

  // The roster's own player records.
  const std::vector<Ref<Adoptor::Character>>& playerList() const { return _player; }
  void AddPlayer(Ref<Adoptor::Character> player);
  void RemovePlayer(Ref<Adoptor::Character> player);

  bool CheckArbeitComplete() const;
  // From 0 to 1.
  float GetPercentTime() const;
  std::string GetRemainTimeToString() const;

  VellAction<> OnPlayerChange;
  int startTicTime = 0;
  bool isArbeit = false;

 private:
  static int completeTime();
  static int currentTime();

  std::vector<Ref<Adoptor::Character>> _player;
};

}  // namespace VellPackage::Tycoon
