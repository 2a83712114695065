/*
 * Checks a text table line by line and returns its faults as "file:line: message". Each line is
 * parsed on its own, so a quoted text cannot run over a line break here. A line with a bad
 * encoding or a control character gets no further checks; the others are compared with the header
 * and with the keys seen so far.
 */
#include "core/local/TextTableCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/local/ByteReader.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace VellPackage {
namespace {

using engine::Format;
using Row = std::vector<std::string>;

// Empty when the line ends inside quotes.
Row CellsOf(const std::string& line) {
  const BetterList<std::string>* cells = ByteReader(line).ReadCSV();
  return cells ? Row(cells->begin(), cells->end()) : Row();
}

std::set<char> ArgumentsOf(std::string_view text) {
  std::set<char> arguments;
  for (size_t i = 1; i < text.size(); ++i) {
    // Just the digit after the brace counts, so "{0}" and "{0:N2}" are the same argument. Being a
    // set, the result ignores order and repeats.
    if (text[i - 1] == '{' && text[i] >= '0' && text[i] <= '9') arguments.insert(text[i]);
  }
  return arguments;
}

// Empty for a sound row.
std::string FaultOf(const Row& row, const Row& header) {
  if (row.size() > header.size()) return "has too many cells; quote a text that holds a comma";
  for (size_t column = 1; column < header.size(); ++column) {
    // Column 1 is included so that a row with nothing but a key is caught before row[1] is read. A
    // row that is empty in every language passes.
    if (column >= row.size() || row[column].empty() != row[1].empty()) return "has no text in " + header[column];
    if (ArgumentsOf(row[column]) != ArgumentsOf(row[1])) return "has other arguments in " + header[column];
  }
  return "";
}

}  // namespace

std::vector<std::string> FindTextTableFaults(const engine::TextAsset& table) {
  std::vector<std::string> faults;
  std::map<std::string, int> firstLines;
  const std::vector<std::string> lines = engine::Split(table.text, '\n');
  const Row header = CellsOf(lines.front());
  if (header.size() < 2) faults.push_back(table.file + ":1: names no language; it begins as KEY,english,...");
  for (int number = 1; number <= std::ssize(lines); ++number) {
    const std::string& line = lines[number - 1];
    const auto report = [&](const std::string& fault) {
      faults.push_back(Format("{0}:{1}: {2}", table.file, number, fault));
    };
    if (!engine::IsValidUtf8(line)) {
      report("is not UTF-8 text");
      continue;
    }
    // Where char is signed, the bytes of non-ASCII letters are negative, and c >= 0 keeps them
    // from counting as control characters. '\r' is allowed for files with CRLF line ends.
    if (std::ranges::any_of(line, [](char c) { return c >= 0 && c < ' ' && c != '\t' && c != '\r'; })) {
      report("holds a control character");
      continue;
    }
    if (number == 1) continue;
    const Row row = CellsOf(line);
    if (std::ranges::count(line, '"') % 2 != 0) {
      report("a quote is not closed; write a line break as \\n");
    } else if (!row.empty() && !line.starts_with('#')) {
      const auto [first, isNew] = firstLines.emplace(row[0], number);
      if (!isNew) report(Format("\"{0}\" is already on line {1}", row[0], first->second));
      if (const std::string fault = FaultOf(row, header); !fault.empty()) report(Format("\"{0}\" {1}", row[0], fault));
    }
  }
  return faults;
}

}  // namespace VellPackage
