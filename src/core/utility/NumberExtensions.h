#pragma once

#include <cstdint>
#include <string>

#include "engine/base/numbers/Math.h"

namespace VellPackage {

// The texts that every kind of number has. A form that takes `sb` replaces its contents and returns it.
template <class Number>
class NumberTexts {
 public:
  // 999, "1.5K", "2M" and so on through G, T, P and E. Negative numbers are never shortened.
  static std::string ToFormatted(Number num);
  static std::string& ToFormatted(Number num, std::string& sb);
  // "1st", "12th", "22nd".
  static std::string ToOrdinal(Number num, bool toUpper = false);
};

class IntExtension : public NumberTexts<int> {
 public:
  // From 0 up to but not including `max`; 0 for 0.
  static int PickRand(int max);
  // `ratio` is a chance in percent.
  static bool ToCoinFlipping(int ratio);
};

class LongExtension : public NumberTexts<int64_t> {};

class FloatExtension : public NumberTexts<float> {
 public:
  // "01:05", "1:02:05" or, with decimals, "00:05.25". Without decimals the seconds are rounded up.
  static std::string ToTimeFormatted(float seconds, int underDotLength = 0);
  static std::string& ToTimeFormatted(float seconds, std::string& sb, int underDotLength = 0);
  // `ratio` is a chance from 0 to 1.
  static bool ToCoinFlipping(float ratio);
  // Each component is random in [-f, f].
  static engine::Vec3 PickVector3(float f);
  static engine::Vec3 PickVector3XZ(float f);
};

class DoubleExtension : public NumberTexts<double> {};

}  // namespace VellPackage
