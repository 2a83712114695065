/*
 * Turns numbers into shortened amounts, ordinals and clock-style times, and makes random draws for
 * chances and vectors. The number templates are defined here and instantiated for four types, so
 * another type needs its own instantiation line before it links. Overloads without a buffer build
 * the text in the static string of Utility and return a copy, so the next such call overwrites
 * that string but not the earlier result.
 */
#include "core/utility/NumberExtensions.h"

#include <cmath>

#include "core/utility/Utility.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/numbers/Random.h"

namespace VellPackage {
namespace {

struct Magnitude {
  int64_t value;
  const char* format;
};

// Must stay in descending order, because the first value reached wins. With thousands in front,
// 2,000,000 would be shown in K.
constexpr Magnitude kMagnitudes[] = {
    {1'000'000'000'000'000'000, "{0:0.#}E"},
    {1'000'000'000'000'000, "{0:0.#}P"},
    {1'000'000'000'000, "{0:0.#}T"},
    {1'000'000'000, "{0:0.#}G"},
    {1'000'000, "{0:0.#}M"},
    {1'000, "{0:0.#}K"},
};

// Of a number's last two digits; a fraction or a negative number takes "th".
const char* OrdinalSuffix(double lastTwoDigits) {
  // Tested before the last digit: 112 arrives as 12 and takes "th", where its last digit alone
  // would give "nd".
  if (lastTwoDigits >= 11 && lastTwoDigits <= 13) return "th";
  const double lastDigit = std::fmod(lastTwoDigits, 10);
  return lastDigit == 1 ? "st" : lastDigit == 2 ? "nd" : lastDigit == 3 ? "rd" : "th";
}

}  // namespace

template <class Number>
std::string NumberTexts<Number>::ToFormatted(Number num) {
  return ToFormatted(num, Utility::stringBuilder);
}

template <class Number>
std::string& NumberTexts<Number>::ToFormatted(Number num, std::string& sb) {
  for (const auto& [value, format] : kMagnitudes) {
    // 2,340,000 falls through to the M row and gives 2.34, shown with one decimal as "2.3M". The
    // division is in floating point so that integer types keep their fraction.
    if (num >= value) return sb = Format(format, static_cast<float>(num) / static_cast<float>(value));
  }
  return sb = Format("{0:0.#}", num);
}

template <class Number>
std::string NumberTexts<Number>::ToOrdinal(Number num, bool toUpper) {
  const std::string text = FormatNumber(num) + OrdinalSuffix(static_cast<double>(std::fmod(num, 100.0L)));
  return toUpper ? ToUpper(text) : text;
}

template class NumberTexts<int>;
template class NumberTexts<int64_t>;
template class NumberTexts<float>;
template class NumberTexts<double>;

int IntExtension::PickRand(int max) { return Random::Range(0, max); }

// The draw is 0 to 99, so a ratio of 0 never succeeds and 100 always does.
bool IntExtension::ToCoinFlipping(int ratio) { return PickRand(100) < ratio; }

std::string FloatExtension::ToTimeFormatted(float seconds, int underDotLength) {
  return ToTimeFormatted(seconds, Utility::stringBuilder, underDotLength);
}

std::string& FloatExtension::ToTimeFormatted(float seconds, std::string& sb, int underDotLength) {
  constexpr float kMinute = 60;
  constexpr float kHour = 3600;
  sb = seconds < 0 ? "-" : "";
  // Rounding up comes before the split, so 59.2 becomes 60 and carries over into "01:00".
  seconds = underDotLength == 0 ? std::ceil(std::abs(seconds)) : std::abs(seconds);

  const int hours = TruncateToInt(seconds / kHour);
  const int minutes = TruncateToInt((seconds - hours * kHour) / kMinute);
  const float rest = seconds - hours * kHour - minutes * kMinute;
  if (hours > 0) sb += Format("{0}:", hours);
  sb += Format("{0:D2}:{1:D2}", minutes, TruncateToInt(rest));
  if (underDotLength > 0) {
    // The decimals are cut, not rounded, and padded to the asked length: a rest of 5.0625 with two
    // digits gives 6, written as ".06".
    const int decimals = TruncateToInt((rest - std::floor(rest)) * std::pow(10.0f, static_cast<float>(underDotLength)));
    sb += '.' + FormatNumber(decimals, Format("D{0}", underDotLength));
  }
  return sb;
}

bool FloatExtension::ToCoinFlipping(float ratio) { return Random::Value() < ratio; }

// Braces fix the order of the draws.
Vec3 FloatExtension::PickVector3(float f) { return {Random::Range(-f, f), Random::Range(-f, f), Random::Range(-f, f)}; }

Vec3 FloatExtension::PickVector3XZ(float f) { return {Random::Range(-f, f), 0, Random::Range(-f, f)}; }

}  // namespace VellPackage
