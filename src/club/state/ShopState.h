#pragma once

#include "core/events/Observable.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The item shop's tabs, which it keeps between visits.
struct ShopState {
  static inline ObservableInt leftState;          // 0 inventory, 1 players.
  static inline ObservableInt rightState;         // 0 inventory, 1 goods.
  static inline ObservableInt playerDetailState;  // 0 list, 1 one player.
  static inline bool shopPlayerListUpdated = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
