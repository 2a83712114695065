#pragma once

#include "core/settings/CostType.h"

namespace VellPackage {

// A price, a reward or a penalty. In data: `[Point, 500]`, `[CashPoint, 20]`, `[Free]`.
struct Cost {
  CostType _type = CostType::Free;
  int64_t _cost = 0;

  static const Cost Free;
  static const Cost NotAvailable;
  static const Cost None;
  static const Cost RewardAd;

  static void Describe(TypeBuilder<Cost>& type);

  constexpr Cost() = default;
  constexpr Cost(CostType type, int64_t cost) : _type(type), _cost(cost) {}

  // In single precision, cut towards zero.
  Cost operator*(float factor) const;
  Cost operator+(float amount) const;
  bool operator==(const Cost&) const = default;

  // Coins or gems.
  bool IsCredit() const { return _type == CostType::Point || _type == CostType::CashPoint; }

  // `isFormatted` shortens the amount ("1.5K"); `isTextMesh` puts an inline icon in place of the currency's name.
  std::string ToString(bool isFormatted = false, bool isTextMesh = false) const;
  // For coins and gems, `format` gets the currency's name or icon as {0} and the amount as {1}.
  std::string ToStringFormat(std::string_view format, bool isTextMesh = false) const;

  // The pieces of those texts: the amount, or the words for a cost that has none; and the inline icon, if any.
  std::string ValueText(bool isFormatted) const;
  std::string IconTag() const;
};

inline constexpr Cost Cost::Free{CostType::Free, 0};
inline constexpr Cost Cost::NotAvailable{CostType::NotAvailable, 0};
inline constexpr Cost Cost::None{CostType::None, 0};
inline constexpr Cost Cost::RewardAd{CostType::RewardAd, 0};

}  // namespace VellPackage
