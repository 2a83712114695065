#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fault.h"
#include "engine/reflect/Variant.h"

namespace engine {

// One value of a data file: nothing, a scalar, a list or a map. It knows its file, line and key, and whatever it throws
// names them.
class Data {
 public:
  enum class Kind { Null, Scalar, List, Map };

  Data() = default;
  // Throws for bad syntax.
  static Data Parse(std::string_view yaml, const std::string& fileName);
  // A new value that reports errors at this one's place.
  Data Derive(Kind kind, std::string text = "") const;

  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  bool IsQuoted() const { return quoted_; }
  bool IsNumber() const;

  // Each throws when the value is not of that kind.
  const std::string& AsString() const;
  bool AsBool() const;
  int AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  // A vector is a list of numbers, or one number for every axis. A Vec3 may leave out z, which is then `z`.
  Vec2 AsVec2() const;
  Vec3 AsVec3(float z = 0) const;
  // "#RRGGBB", "#RRGGBBAA", a theme name, a theme name with its alpha ("navy/0.8"), or a list of three or four numbers.
  Color AsColor() const;
  // Typed by its looks: true, 3, 0.5, text or "3", [x, y], [x, y, z].
  Variant AsVariant() const;

  // The items of a list, or the entries of a map in the file's order, each with its Key().
  const std::vector<Data>& Items() const { return items_; }
  std::vector<Data>& Items() { return items_; }
  const std::string& Key() const { return key_; }
  // Null when this is no map or lacks the key.
  const Data* Find(std::string_view key) const;
  Data* Find(std::string_view key);
  // Throws when the key is missing.
  const Data& At(std::string_view key) const;
  // Throws unless this is a map with no other keys than these.
  void ExpectKeys(std::initializer_list<std::string_view> keys) const;

  // Replaces or appends a map entry; a null value becomes a map first.
  Data& Set(const std::string& key, Data value);
  // Removes a map entry and answers it; null when there was none.
  Data Take(std::string_view key);

  // "Menu/MenuOption.yaml:12: bgmCheck"
  std::string Where() const;
  const std::string& File() const;
  [[noreturn]] void Fail(const std::string& message) const;
  // Reports a fault at this place and goes on.
  void Report(const std::string& message) const;

 private:
  friend class YamlParser;

  Kind kind_ = Kind::Null;
  bool quoted_ = false;
  int line_ = 0;
  const std::string* file_ = nullptr;  // Interned.
  std::string key_;
  std::string text_;
  std::vector<Data> items_;
};

// An error whose text already names its place in a data file.
class DataError : public Error {
 public:
  using Error::Error;
};

// Runs `call`; what it throws becomes a fault, at `place` unless it names its own. Answers whether it ran to its end.
template <class Call>
bool ReportingErrors(const Data& place, Call&& call) {
  try {
    call();
    return true;
  } catch (const DataError& error) {
    ReportFault(error.what());
  } catch (const std::exception& error) {
    place.Report(error.what());
  }
  return false;
}

}  // namespace engine
