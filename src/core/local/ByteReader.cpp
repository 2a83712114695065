/*
 * Cuts a text held in memory into lines and builds table rows or key and value pairs from them.
 * ReadLine alone moves mOffset, so each read goes on where the last one stopped. ReadCSV feeds
 * lines to a RowScanner until it reports a complete row.
 */
#include "core/local/ByteReader.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/base/Strings.h"

namespace VellPackage {
namespace {

std::string WithLineBreaks(std::string_view text) { return engine::ReplaceAll(text, "\\n", "\n"); }

// Splits one row into cells. A quoted cell may go on over several lines, which are fed one at a time.
class RowScanner {
 public:
  explicit RowScanner(BetterList<std::string>& cells) : cells(cells) {}

  bool InQuotes() const { return inQuotes; }

  // True when the row is complete.
  bool Feed(std::string_view line) {
    // Puts back the line break that ReadLine cut off, as it belongs to the quoted cell.
    if (inQuotes) text += '\n';
    text += WithLineBreaks(line);
    for (; position < text.size(); ++position) {
      if (inQuotes) {
        ScanQuoted();
      } else {
        ScanPlain();
      }
    }
    // After a closing quote at the end of the line the last cell is already added and start lies
    // past the text.
    if (start >= text.size()) return true;
    if (!inQuotes) cells.Add(text.substr(start));
    return !inQuotes;
  }

 private:
  void ScanPlain() {
    if (text[position] == ',') {
      cells.Add(Cell());
      start = position + 1;
    } else if (text[position] == '"') {
      inQuotes = true;
      start = position + 1;
    }
  }

  void ScanQuoted() {
    if (text[position] != '"') return;
    const bool endsLine = position + 1 == text.size();
    // A doubled quote stands for one quote and does not close the cell. Both are stepped over here
    // and merged when the cell is added.
    if (!endsLine && text[position + 1] == '"') {
      ++position;
      return;
    }
    cells.Add(engine::ReplaceAll(Cell(), "\"\"", "\""));
    inQuotes = false;
    // Steps over the comma too, or ScanPlain would add an extra cell for it. In `"x",y` the quote
    // closes at 2, position becomes 3 and the next cell starts at 4.
    if (endsLine || text[position + 1] == ',') start = ++position + 1;
  }

  std::string Cell() const { return text.substr(start, position - start); }

  BetterList<std::string>& cells;
  std::string text;
  // Where the current cell begins. Like position it is kept between calls, so a further line is
  // scanned without starting over.
  size_t start = 0;
  size_t position = 0;
  bool inQuotes = false;
};

}  // namespace

std::optional<ByteReader> ByteReader::Open(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return ByteReader(std::string(std::istreambuf_iterator<char>(file), {}));
}

int ByteReader::LineNumber() const {
  // Leaves out the last byte read, so that a line break just consumed does not count. After the
  // first line of "a\nb" mOffset is 2, one byte is searched and the result is 1.
  const size_t before = mOffset > 0 ? mOffset - 1 : 0;
  return 1 + static_cast<int>(std::count(mBuffer.begin(), mBuffer.begin() + before, '\n'));
}

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
  while (skipEmptyLines && canRead() && static_cast<unsigned char>(mBuffer[mOffset]) < ' ') ++mOffset;
  if (!canRead()) return std::nullopt;
  // Without a further line break the search gives npos, which the minimum turns into the end of
  // the text.
  const size_t end = std::min(mBuffer.find_first_of("\r\n", mOffset), mBuffer.size());
  std::string line = mBuffer.substr(mOffset, end - mOffset);
  mOffset = std::min(end + 1, mBuffer.size());
  return line;
}

const BetterList<std::string>* ByteReader::ReadCSV() {
  mTemp.Clear();
  RowScanner scanner(mTemp);
  // Empty lines between rows are skipped, but inside quotes they are part of the cell.
  while (const auto line = ReadLine(!scanner.InQuotes())) {
    if (scanner.Feed(*line)) return &mTemp;
  }
  return nullptr;
}

ByteReader::Dictionary ByteReader::ReadDictionary() {
  Dictionary dictionary;
  while (const auto line = ReadLine()) {
    // The first sign splits the line, so `a = b = c` gives the key "a" and the value "b = c".
    const size_t separator = line->find('=');
    if (line->starts_with("//") || separator == line->npos) continue;
    const std::string key(engine::Trim(line->substr(0, separator)));
    const std::string value(engine::Trim(line->substr(separator + 1)));
    if (!key.empty() && !value.empty()) dictionary[key] = WithLineBreaks(value);
  }
  return dictionary;
}

}  // namespace VellPackage
