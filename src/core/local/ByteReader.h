#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "core/local/BetterList.h"

namespace VellPackage {

// Reads UTF-8 text as lines, as rows of the text table, or as `key = value` lines. Malformed text is never refused.
class ByteReader {
 public:
  using Dictionary = std::unordered_map<std::string, std::string>;

  explicit ByteReader(std::string bytes) : mBuffer(std::move(bytes)) {}
  static std::optional<ByteReader> Open(const std::string& path);

  bool canRead() const { return mOffset < mBuffer.size(); }
  // The 1-based line that holds the last byte read; for error messages.
  int LineNumber() const;

  // Skipping passes over every control character before the line, so it also drops the LF of a CR LF pair.
  std::optional<std::string> ReadLine(bool skipEmptyLines = true);
  // The next row, or null at the end. All readers share the list: it is valid until the next call.
  const BetterList<std::string>* ReadCSV();
  Dictionary ReadDictionary();

 private:
  static inline BetterList<std::string> mTemp;

  std::string mBuffer;
  size_t mOffset = 0;
};

}  // namespace VellPackage
