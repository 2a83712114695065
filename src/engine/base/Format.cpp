/*
 * Fills the placeholders of a text and lays out numbers by a format. FormatList scans the text and
 * hands each placeholder to FillPlaceholder, which picks the argument and asks for its Text. A
 * number then becomes a Decimal, and NumberText finds the Picture for it, from a letter format or
 * from a drawn one. Rounding and layout work on decimal digits, and the functions share no state.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/Particles.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMostDigits = 99;
constexpr int kWidestField = 1000;

// A number in decimal digits, so that rounding sees the digits a reader would: 0.digits x 10^point.
struct Decimal {
  // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
  bool negative = false;
  std::string digits;
  int point = 0;

  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
  // Places outside the stored digits read as '0', which gives the layout its padding on both
  // sides.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
};

Decimal ToDecimal(int64_t value) {
  // Drops the sign from the text instead of negating the value, since the smallest int64_t has no
  // positive counterpart.
  std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
  return {value < 0, digits, static_cast<int>(digits.size())};
}

// Needs a finite value. With 7 digits 12.5 is written "1.250000e+01", which gives the digits
// "1250000" and the point 1 + 1 = 2. A float's few digits also hide the noise of its widening to
// double.
Decimal ToDecimal(double value, int significantDigits) {
  char buffer[32];
  const auto written =
      std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, significantDigits - 1);
  const std::string text(buffer, written.ptr);
  const size_t exponent = text.find('e');
  return {value < 0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1};
}

// Rounds the magnitude, so halves go away from zero. 9.96 to one decimal: "996" keeps two digits,
// the 6 carries through "99" to "00", and the leading 1 makes "100" with point 2, which is 10.0.
Decimal Rounded(Decimal number, int decimals) {
  const int kept = number.point + decimals;
  if (kept >= std::ssize(number.digits)) return number;
  // `kept` can be 0 or less. 0.5 to no decimals keeps nothing, yet its 5 carries and becomes 1;
  // for 0.04 the place read lies before the digits, so it becomes zero.
  bool carry = number.DigitAt(kept) >= '5';
  number.digits.resize(std::max(kept, 0));
  for (int i = kept - 1; carry && i >= 0; --i) {
    carry = number.digits[i] == '9';
    number.digits[i] = carry ? '0' : number.digits[i] + 1;
  }
  if (carry) {
    number.digits.insert(0, "1");
    ++number.point;
  }
  return number;
}

// How the digits of a number are laid out, and the text around them.
struct Picture {
  std::string_view prefix;
  std::string_view suffix;
  int leastWhole = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
  bool percent = false;
  bool hasDigits = true;
};

int CountFrom(std::string_view text, size_t start) {
  if (start == std::string_view::npos) return 0;
  return static_cast<int>(std::ranges::count_if(text.substr(start), [](char c) { return c == '0' || c == '#'; }));
}

// "#,##0.0# pts" gives at least one whole digit, one to two decimals, grouping and the suffix "
// pts". Whole digits are required from the first 0 on, decimals up to the last 0.
Picture ParsePicture(std::string_view text) {
  const size_t first = text.find_first_of("0#.");
  const size_t last = text.find_last_of("0#");
  if (last == std::string_view::npos) return {.prefix = text, .hasDigits = false};
  const std::string_view body = text.substr(first, last + 1 - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  // Without a point, `whole` is the entire body; the minimum keeps the start in range and leaves
  // the decimals empty.
  const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
  return {.prefix = text.substr(0, first),
          .suffix = text.substr(last + 1),
          .leastWhole = CountFrom(whole, whole.find('0')),
          .leastDecimals = static_cast<int>(decimals.rfind('0') + 1),
          .mostDecimals = CountFrom(decimals, 0),
          .grouped = Contains(whole, ","),
          .percent = Contains(text, "%")};
}

// The picture of a one-letter format such as "n0" or "D2".
std::optional<Picture> StandardPicture(std::string_view format) {
  constexpr int kUsualDecimals = 2;
  if (format.empty()) return Picture{.mostDecimals = kMostDigits};
  const std::optional<int> count = ParseInt(format.substr(1));
  if (format.size() > 1 && (!count || *count < 0 || *count > kMostDigits)) return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  if (letter == 'D') return Picture{.leastWhole = std::max(count.value_or(1), 1)};
  if (letter != 'N' && letter != 'F') return std::nullopt;
  const int decimals = count.value_or(kUsualDecimals);
  return Picture{.leastDecimals = decimals, .mostDecimals = decimals, .grouped = letter == 'N'};
}

Decimal AsShown(Decimal number, const Picture& picture) {
  // 0.25 has point 0; with point 2 the same digits read 25.
  if (picture.percent) number.point += 2;
  return Rounded(std::move(number), picture.mostDecimals);
}

std::string WholeDigits(const Decimal& number, const Picture& picture) {
  // A zero has no whole digits of its own, so "#" shows nothing for it and "0" shows one.
  const int count = std::max(number.IsZero() ? 0 : number.point, picture.leastWhole);
  std::string text;
  for (int left = count; left > 0; --left) {
    text += number.DigitAt(number.point - left);
    // `left` counts down to the point: in 12345 the comma follows the digit with 4 left, giving
    // "12,345".
    if (picture.grouped && left > 1 && left % 3 == 1) text += ',';
  }
  return text;
}

std::string DecimalDigits(const Decimal& number, const Picture& picture) {
  std::string text;
  // Writes the most decimals allowed, then drops trailing zeros down to the least: 2.50 under
  // "0.0#" ends as ".5".
  for (int i = 0; i < picture.mostDecimals; ++i) text += number.DigitAt(number.point + i);
  while (std::ssize(text) > picture.leastDecimals && text.back() == '0') text.pop_back();
  return text.empty() ? text : '.' + text;
}

std::string Unsigned(const Decimal& number, const Picture& picture) {
  const Decimal shown = AsShown(number, picture);
  std::string text(picture.prefix);
  if (picture.hasDigits) text += WholeDigits(shown, picture) + DecimalDigits(shown, picture);
  return text.append(picture.suffix);
}

std::string Signed(const Decimal& number, const Picture& picture) {
  // Tests the rounded number, so that -0.4 under "n0" shows "0" and not "-0".
  const bool minus = number.negative && !AsShown(number, picture).IsZero();
  return (minus ? "-" : "") + Unsigned(number, picture);
}

std::string NumberText(const Decimal& number, std::string_view format) {
  if (const auto picture = StandardPicture(format)) return Signed(number, *picture);
  const std::vector<std::string> sections = Split(format, ';');
  const auto has = [&](size_t index) { return index < sections.size() && !sections[index].empty(); };
  // A section for negatives writes its own sign, as in "+#;-#;0". Without one, the first section
  // serves and Signed adds the minus.
  const bool ownSign = number.negative && has(1);
  const Picture picture = ParsePicture(sections[ownSign ? 1 : 0]);
  // Zero is judged after rounding, and an empty Decimal replaces the number so that no remainder
  // shows: 0.4 under "0;;0.00" gives "0.00".
  if (AsShown(number, picture).IsZero()) return Unsigned({}, ParsePicture(sections[has(2) ? 2 : 0]));
  return ownSign ? Unsigned(number, picture) : Signed(number, picture);
}

std::string RealText(double value, int significantDigits, std::string_view format) {
  // These have no digits to lay out, so they ignore the format.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return NumberText(ToDecimal(value, significantDigits), format);
}

// A positive width aligns to the right, a negative one to the left.
std::string Padded(const std::string& text, int width) {
  // Counts code points and not bytes, so Korean text pads by its characters. A text wider than the
  // field stays whole.
  const std::string spaces(std::max(std::abs(width) - CodePointCount(text), 0), ' ');
  return width > 0 ? spaces + text : text + spaces;
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments) {
  // "0,6:n0" splits into index 0, width 6 and format "n0". The comma is sought before the colon
  // only, so the one in "0:#,##0" stays in the number format.
  const std::string_view head = inside.substr(0, inside.find(':'));
  const std::string_view numberFormat = inside.substr(std::min(head.size() + 1, inside.size()));
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseInt(head.substr(0, comma));
  const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -kWidestField || *width > kWidestField) return std::nullopt;
  return Padded(arguments[*index].Text(numberFormat), *width);
}

}  // namespace

std::string FormatArgument::Text(std::string_view numberFormat) const {
  // A text, and so a bool too, ignores the number format.
  if (const auto* text = std::get_if<std::string_view>(&value_)) return std::string(*text);
  if (const auto* real = std::get_if<float>(&value_)) return RealText(*real, kFloatDigits, numberFormat);
  if (const auto* real = std::get_if<double>(&value_)) return RealText(*real, kDoubleDigits, numberFormat);
  const int64_t whole = std::get<int64_t>(value_);
  return numberFormat.empty() ? std::to_string(whole) : NumberText(ToDecimal(whole), numberFormat);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  while (!format.empty()) {
    // A doubled brace uses up two characters but writes one, through the last branch below.
    size_t used = format.starts_with("{{") || format.starts_with("}}") ? 2 : 1;
    const size_t close = used == 1 && format[0] == '{' ? format.find('}') : std::string_view::npos;
    std::optional<std::string> filled;
    if (close != std::string_view::npos) filled = FillPlaceholder(format.substr(1, close - 1), arguments);
    if (filled) {
      text += *filled;
      used = close + 1;
      // The particle is looked for in the format, right behind the placeholder, and chosen by the
      // text just filled in.
      if (const std::optional<ParticleChoice> particle = ChooseParticle(*filled, format.substr(used))) {
        text += particle->form;
        used += particle->writtenSize;
      }
    } else {
      // An unfilled placeholder gives up only its opening brace here; the scan goes on inside it,
      // so the rest is copied in turn.
      text += format[0];
    }
    format.remove_prefix(used);
  }
  return text;
}

}  // namespace engine
