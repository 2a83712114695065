#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of `Format`. It only views a text, so it must not outlive the call.
class FormatArgument {
 public:
  template <std::integral T>
  FormatArgument(T value) : value_(static_cast<int64_t>(value)) {}
  FormatArgument(bool value) : value_(std::string_view(value ? "True" : "False")) {}
  FormatArgument(char value) = delete;
  FormatArgument(float value) : value_(value) {}
  FormatArgument(double value) : value_(value) {}
  FormatArgument(const char* value) : value_(std::string_view(value)) {}
  FormatArgument(std::string_view value) : value_(value) {}
  FormatArgument(const std::string& value) : value_(std::string_view(value)) {}

  std::string Text(std::string_view numberFormat) const;

 private:
  std::variant<int64_t, float, double, std::string_view> value_;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

// Fills "{index[,width][:numberFormat]}" placeholders; "{{" and "}}" are braces. A placeholder that is malformed or has
// no argument stays as it is written. A Korean particle written in both forms right after a placeholder, as in
// "{0}와(과)", takes the form that suits what fills it (Particles.h).
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
  return FormatList(format, list);
}

// A number as text, the same in every language, with halves rounded away from zero:
//   ""             "3", "2.5" (a float keeps 7 significant digits, a double 15)
//   "n0", "F2"     "12,345", "0.50"
//   "D2"           "07"
//   "00", "0.#"    a picture: 0 is a digit, # a digit where needed, a comma groups thousands, % multiplies by 100
//   "+#;-#;0"      one picture each for positive, negative and zero
inline std::string FormatNumber(FormatArgument number, std::string_view numberFormat = {}) {
  return number.Text(numberFormat);
}

}  // namespace engine
