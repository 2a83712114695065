#pragma once

#include "town/effects/EffectOption.h"

namespace VellPackage::Tycoon {

// A sum of effects, one number per kind. Indices follow the fields, where control comes before charm.
struct EffectOptionTable {
  float recoveryCnd = 0;
  float powExp = 0, agiExp = 0, ctrExp = 0, chmExp = 0;
  float pow = 0, agi = 0, ctr = 0, chm = 0;
  float fan = 0;
  float coin = 0;

  EffectOptionTable() = default;
  explicit EffectOptionTable(const std::vector<EffectOption>& options);

  EffectOptionTable operator+(const EffectOption& option) const;
  // Raises only the fields that are above 0.
  EffectOptionTable operator+(float bonus) const;
  EffectOptionTable operator+(const EffectOptionTable& other) const;
  EffectOptionTable operator-(const EffectOptionTable& other) const;
  // Rounds every product up.
  EffectOptionTable operator*(float multiply) const;
  bool operator==(const EffectOptionTable&) const = default;

  // Without the coins.
  float GetTotalOptionMagnitide() const;
  float GetMagintude(int index) const;
  EffectOption GetEffectOptionAt(int index) const;
  // As GetEffectOptionAt, but an experience kind comes with the levels gained in its ability.
  EffectOption GetEffectStatOptionAt(int index) const;
  // The index-th gain of at least 1, and the index-th change either way. Coins are not listed, and the lists end with
  // (RecoveryCnd, 0).
  EffectOption GetEffectOptionOf(int index) const;
  EffectOption GetEffectStatOptionOf(int index) const;

  // The positive fields, each written by EffectOption::ToString.
  std::string ToString(int type, const std::string& splitString, int magnutudeType, float rateMultiplier) const;
};

}  // namespace VellPackage::Tycoon
