/*
 * Gives typed access to a parsed value and edits maps in place. The As functions parse the text
 * anew at each call and throw through Fail, which puts file, line and key in front of the message.
 * Numbers all go through ParseNumber, and names that stand for a size or colour are looked up in
 * the Theme. Map entries lie in a vector in the file's order, so a lookup is a linear search, and
 * adding or removing an entry can invalidate pointers to others.
 */
#include "engine/assets/data/Data.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/Theme.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "3.5" is no int, and a number too large for the type is
  // refused. isfinite turns away "inf" and "nan", which from_chars reads as floats.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Number>
Number ExpectNumber(const Data& data, const std::string& expected) {
  const std::optional<Number> value = ParseNumber<Number>(data.AsString());
  if (!value) data.Fail("expected " + expected + ", found \"" + data.AsString() + "\"");
  return *value;
}

bool HasItems(const Data& data, size_t least, size_t most) {
  return data.IsList() && data.Items().size() >= least && data.Items().size() <= most;
}

}  // namespace

// The place and key are carried over, but not the items or the quoted mark.
Data Data::Derive(Kind kind, std::string text) const {
  Data data;
  data.kind_ = kind;
  data.line_ = line_;
  data.file_ = file_;
  data.key_ = key_;
  data.text_ = std::move(text);
  return data;
}

// A quoted "3" is text here, though AsInt would still read it.
bool Data::IsNumber() const { return IsScalar() && !quoted_ && ParseNumber<double>(text_); }

const std::string& Data::AsString() const {
  if (!IsScalar()) Fail(IsNull() ? "expected a value" : "expected a single value, not a list or map");
  return text_;
}

bool Data::AsBool() const {
  // AsString comes first because it throws for a list or map; after it, text_ can be read
  // directly.
  if (AsString() != "true" && text_ != "false") Fail("expected true or false, found \"" + text_ + "\"");
  return text_ == "true";
}

int Data::AsInt() const { return ExpectNumber<int>(*this, "a whole number"); }
int64_t Data::AsLong() const { return ExpectNumber<int64_t>(*this, "a whole number"); }
double Data::AsDouble() const { return ExpectNumber<double>(*this, "a number"); }

float Data::AsFloat() const {
  if (const std::optional<float> number = ParseNumber<float>(AsString())) return *number;
  // A number is tried first, so a size whose name looks like a number is never reached.
  if (const std::optional<float> size = Theme::FindSize(text_)) return *size;
  Fail("expected a number or a size of the theme, found \"" + text_ + "\"");
}

Vec2 Data::AsVec2() const {
  if (IsScalar()) return Vec2(AsFloat());
  if (!HasItems(*this, 2, 2)) Fail("expected [x, y]");
  return {items_[0].AsFloat(), items_[1].AsFloat()};
}

Vec3 Data::AsVec3(float z) const {
  if (IsScalar()) return Vec3(AsFloat());
  if (!HasItems(*this, 2, 3)) Fail("expected [x, y, z]");
  // The default for z serves a list of two; a single number fills all three axes and ignores it.
  return {items_[0].AsFloat(), items_[1].AsFloat(), items_.size() > 2 ? items_[2].AsFloat() : z};
}

Color Data::AsColor() const {
  if (HasItems(*this, 3, 4)) {
    return {items_[0].AsFloat(), items_[1].AsFloat(), items_[2].AsFloat(), items_.size() > 3 ? items_[3].AsFloat() : 1};
  }
  // A list of another length ends up here too, and AsString throws for it.
  const std::optional<Color> color = Theme::FindColor(AsString());
  if (!color) Fail("unknown colour \"" + text_ + "\"");
  return *color;
}

Variant Data::AsVariant() const {
  if (IsNull()) return {};
  // The length of a list decides its type: two is a vector, three a Vec3 and four a colour. Other
  // lists, and maps, fail in AsString.
  if (HasItems(*this, 2, 2)) return AsVec2();
  if (HasItems(*this, 3, 3)) return AsVec3();
  if (HasItems(*this, 4, 4)) return AsColor();
  const std::string& text = AsString();
  if (quoted_) return text;
  if (text == "true" || text == "false") return AsBool();
  // From narrow to wide: 7 is an int, 3000000000 overflows it and becomes an int64_t, and 0.5
  // fails both and becomes a float.
  if (const auto number = ParseNumber<int>(text)) return *number;
  if (const auto number = ParseNumber<int64_t>(text)) return *number;
  if (const auto number = ParseNumber<float>(text)) return *number;
  return text;
}

const Data* Data::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  const auto entry = std::ranges::find(items_, key, &Data::key_);
  return entry == items_.end() ? nullptr : &*entry;
}

Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

const Data& Data::At(std::string_view key) const {
  const Data* entry = Find(key);
  if (!entry) Fail("\"" + std::string(key) + "\" is missing");
  return *entry;
}

void Data::ExpectKeys(std::initializer_list<std::string_view> keys) const {
  if (!IsMap()) Fail("expected a map");
  for (const Data& entry : items_) {
    // Fails at the entry, so that the message gives the line of the unknown key.
    if (std::ranges::find(keys, entry.key_) == keys.end()) entry.Fail("unknown field");
  }
}

Data& Data::Set(const std::string& key, Data value) {
  if (IsNull()) kind_ = Kind::Map;
  if (!IsMap()) Fail("expected a map");
  value.key_ = key;
  // A replaced entry keeps its position in the map. The given key overrides the one the value came
  // with.
  if (Data* entry = Find(key)) return *entry = std::move(value);
  return items_.emplace_back(std::move(value));
}

Data Data::Take(std::string_view key) {
  Data* entry = Find(key);
  // The null still carries this map's place, so a later complaint about the missing value points
  // here.
  if (!entry) return Derive(Kind::Null);
  Data value = std::move(*entry);
  // The entries behind it move up by one, so pointers to them no longer fit.
  items_.erase(items_.begin() + (entry - items_.data()));
  return value;
}

const std::string& Data::File() const {
  static const std::string kNoFile = "(no file)";
  return file_ ? *file_ : kNoFile;
}

std::string Data::Where() const { return File() + ":" + std::to_string(line_) + (key_.empty() ? "" : ": " + key_); }
void Data::Fail(const std::string& message) const { throw DataError(Where() + ": " + message); }
void Data::Report(const std::string& message) const { ReportFault(Where() + ": " + message); }

}  // namespace engine
