#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every text is UTF-8, and nothing here depends on the user's locale.
namespace engine {

// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);
int CodePointCount(std::string_view text);
std::string FirstCodePoints(std::string_view text, int count);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Dictionary order ("a1" < "B1" < "b2"): negative, zero or positive.
int CompareLinguistic(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

// Nothing unless the whole text, but for white space around it, is such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
