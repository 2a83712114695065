#pragma once

#include "core/events/VellAction.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the rules of a match ask of the stadium and of the screens above it. Without a stadium nobody listens.
struct StadiumCues {
  // A chance has come: put the players on the field.
  static inline VellAction<> OnPlacePlayers;
  // The user has let the chance pass: stop placing them.
  static inline VellAction<> OnChanceSkipped;
  // The pitch has been dealt with: the batter drops his swing.
  static inline VellAction<> OnPitchOver;
  // Whether the strike zone shows where the pitch is going.
  static inline VellAction<bool> OnBallPointer;
  // The word for the banner: "ball", "strike", "foul", "out", "4ball", "1hit", "2hit", "3hit" or "homerun".
  static inline VellAction<std::string> OnBanner;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
