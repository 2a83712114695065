#pragma once

#include "core/Prelude.h"

namespace engine {
class Sprite;
}

namespace VellPackage::Tycoon {

enum class EffectType : uint8_t {
  RecoveryCnd = 0,
  UpPow = 1,
  UpAgi = 2,
  UpChm = 3,
  UpCtr = 4,
  UpFan = 5,
  UpPowExp = 6,
  UpAgiExp = 7,
  UpChmExp = 8,
  UpCtrExp = 9,
  UpCoin = 100,
};
void Describe(EnumBuilder<EffectType>& type);

// One thing that a house, item, course or post gives. In data: [UpPow, 3].
struct EffectOption {
  // The layouts of ToString.
  enum TextStyle {
    kIconAmount = 0,
    kNameAmount = 1,
    kIconNameAmount = 2,
    kIconName = 3,
    kIconUp = 4,
    kIconLevelUp = 5,
    kStarsUp = 99,
  };
  // As a `magnitudetype`, shows the amount itself; any other value is a grade, shown as its word.
  static constexpr int kOwnMagnitude = -1;

  EffectType type = EffectType::RecoveryCnd;
  float magnitude = 0;

  static void Describe(TypeBuilder<EffectOption>& type);

  EffectOption() = default;
  EffectOption(EffectType type, float magnitude) : type(type), magnitude(magnitude) {}

  // The kind's rich-text icon and its name; empty for an unknown kind.
  static std::string ToEmoticon(EffectType type);
  static std::string ToLocalString(EffectType type);
  std::string mToEmoticon() const { return ToEmoticon(type); }
  std::string mToLocalString() const { return ToLocalString(type); }
  const Sprite* GetEffectSprite() const;

  std::string ToMargitudeString(int magnitudetype, float rateMultiplier) const;
  std::string ToString(int strType, int magnitudetype, float rateMultiplier) const;

  bool operator==(const EffectOption&) const = default;
};

// Null when there is none of that kind.
const EffectOption* FindEffect(const std::vector<EffectOption>& options, EffectType type);

}  // namespace VellPackage::Tycoon
