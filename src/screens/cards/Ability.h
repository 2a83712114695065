#pragma once

#include <array>

#include "club/roster/PlayerStats.h"
#include "engine/scene/Node.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// One of a player's four abilities, as the cards show it.
struct Ability {
  const char* icon;     // An inline sprite.
  const char* nameKey;  // A text key.
  int (PlayerStats::*level)() const;
  float PlayerStats::*exp;
  EffectType levelEffect, expEffect;

  // Null for an effect that raises none.
  static const Ability* RaisedBy(EffectType type);

  int LevelOf(const PlayerStats& stats) const { return (stats.*level)(); }
};

// Power, control, agility, charm.
extern const std::array<Ability, 4> kAbilities;

// Scales a bar along x by the share of a level that `exp` is.
void ShowExp(Node& gauge, float exp);

// The colour of a grade, and of a player whose grade is not known yet.
std::optional<Color> GradeColor(PlayerGradeType grade);
Color HiddenGradeColor();

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
