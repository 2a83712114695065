#pragma once

#include "club/roster/PlayerTypes.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// How one kind of pitch flies. A Span is drawn from for the computer, and runs with the gauge's quality for the user.
struct PitchKind {
  struct Span {
    float from = 0, to = 0;

    float Draw() const;
    float At(float quality) const { return Lerp(from, to, quality); }
  };

  // Whatever is no pitch flies as a change-up.
  static const PitchKind& Of(PlayerSpecialist kind);

  // In the plane of the strike zone.
  Vec2 Break(float size, PlayerHandType hand = PlayerHandType::R) const;
  bool Breaks() const { return direction != Vec2(0); }
  bool Drops() const { return direction.y < 0; }

  PlayerSpecialist kind;
  Span computerSpeed, userSpeed;
  Vec2 direction{0};  // Of a right-hander's break.
  Span computerBreak{}, userBreak{};
  float qualityBonus = 0;
  float previewLength = 0;  // Canvas units.
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
