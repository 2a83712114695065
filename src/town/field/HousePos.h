#pragma once

#include "core/Prelude.h"

namespace VellPackage::Tycoon {

// The extent of the town: columns -left to right, rows 0 to forward.
struct FieldSize {
  int left = 0;
  int right = 0;
  int forward = 0;

  static void Describe(TypeBuilder<FieldSize>& type);

  int GetWidth() const { return left + right + 1; }
  int GetHeight() const { return forward + 1; }
  int GetSlotCount() const { return GetWidth() * GetHeight(); }
  int GetExpandCount() const { return left + right + forward; }
  bool operator==(const FieldSize&) const = default;
};

// One cell of the town: column and row.
struct HousePos {
  int x = 0;
  int y = 0;

  static void Describe(TypeBuilder<HousePos>& type);
  static constexpr HousePos NoPosition() { return {100000, 100000}; }

  HousePos Offset(int offsetX, int offsetY) const { return {x + offsetX, y + offsetY}; }
  int GetHashCode() const { return y + x * 65536; }
  bool Equals(HousePos other) const { return *this == other; }
  bool operator==(const HousePos&) const = default;
};

}  // namespace VellPackage::Tycoon
