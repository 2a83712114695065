/*
 * Does the sums and listings of the table through kColumns, which ties each field to its effect
 * kind. The operators build a new table column by column with Tabulate and leave their operands
 * alone. The methods ending in At take a position in kColumns, while those ending in Of count only
 * the columns that pass a test, so the two kinds of index are not interchangeable.
 */
#include "town/effects/EffectOptionTable.h"

#include <cmath>

namespace VellPackage::Tycoon {
namespace {

using enum EffectType;
using Table = EffectOptionTable;

struct Column {
  EffectType type;
  float Table::*value;
  // For an experience column, the levels of the same ability.
  float Table::*level = nullptr;
};

// The coins must stay last, since kListedCount leaves out the final row. A new field needs a row
// here, or every operator would return it as 0. Reordering the rows changes what the public
// indices mean.
constexpr Column kColumns[] = {
    {RecoveryCnd, &Table::recoveryCnd},
    {UpPowExp, &Table::powExp, &Table::pow},
    {UpAgiExp, &Table::agiExp, &Table::agi},
    {UpCtrExp, &Table::ctrExp, &Table::ctr},
    {UpChmExp, &Table::chmExp, &Table::chm},
    {UpPow, &Table::pow},
    {UpAgi, &Table::agi},
    {UpCtr, &Table::ctr},
    {UpChm, &Table::chm},
    {UpFan, &Table::fan},
    {UpCoin, &Table::coin},
};
constexpr int kColumnCount = std::size(kColumns);
// All but the coins.
constexpr int kListedCount = kColumnCount - 1;

bool IsColumn(int index) { return index >= 0 && index < kColumnCount; }

// An index out of range falls back to the recovery column, whereas GetMagintude answers 0 for it.
const Column& ColumnOrFirst(int index) { return kColumns[IsColumn(index) ? index : 0]; }

// The table whose every field is `valueOf` its column.
template <class ValueOf>
Table Tabulate(ValueOf valueOf) {
  Table table;
  for (const Column& column : kColumns) table.*column.value = valueOf(column);
  return table;
}

// The index of the `place`-th listed column whose whole part passes `counts`; -1 when there are fewer.
int FindListed(const Table& table, int place, bool (*counts)(int whole)) {
  // The place drops by one only on a column that passes. With powExp 2 and fan 5 as the only
  // gains, place 0 gives index 1, and place 1 skips powExp and gives index 9.
  for (int index = 0; index < kListedCount; ++index) {
    if (counts(FloorToInt(table.GetMagintude(index))) && place-- == 0) return index;
  }
  return -1;
}

// Experience is shown only when no level was gained, so one ability never appears twice in the
// text.
EffectOption LevelsOrElse(EffectOption levels, EffectOption experience) {
  return levels.magnitude > 0 ? levels : experience;
}

}  // namespace

// Adds the options one at a time, so several of the same kind are summed.
EffectOptionTable::EffectOptionTable(const std::vector<EffectOption>& options) {
  for (const EffectOption& option : options) *this = *this + option;
}

Table EffectOptionTable::operator+(const EffectOption& option) const {
  return Tabulate([&](const Column& c) { return this->*c.value + (c.type == option.type ? option.magnitude : 0); });
}

Table EffectOptionTable::operator+(float bonus) const {
  return Tabulate([&](const Column& c) { return this->*c.value + (this->*c.value > 0 ? bonus : 0); });
}

Table EffectOptionTable::operator+(const Table& other) const {
  return Tabulate([&](const Column& c) { return this->*c.value + other.*c.value; });
}

Table EffectOptionTable::operator-(const Table& other) const {
  return Tabulate([&](const Column& c) { return this->*c.value - other.*c.value; });
}

// Up means towards positive infinity: 3 times 1.5 becomes 5, but -3 times 1.5 becomes -4.
Table EffectOptionTable::operator*(float multiply) const {
  return Tabulate([&](const Column& c) { return std::ceil(this->*c.value * multiply); });
}

float EffectOptionTable::GetTotalOptionMagnitide() const {
  float total = 0;
  for (int index = 0; index < kListedCount; ++index) total += GetMagintude(index);
  return total;
}

float EffectOptionTable::GetMagintude(int index) const { return IsColumn(index) ? this->*kColumns[index].value : 0; }

EffectOption EffectOptionTable::GetEffectOptionAt(int index) const {
  const Column& column = ColumnOrFirst(index);
  return {column.type, this->*column.value};
}

// Keeps the experience kind and swaps only the number: with powExp 40 and pow 2 it returns
// (UpPowExp, 2).
EffectOption EffectOptionTable::GetEffectStatOptionAt(int index) const {
  const Column& column = ColumnOrFirst(index);
  return {column.type, this->*(column.level ? column.level : column.value)};
}

EffectOption EffectOptionTable::GetEffectOptionOf(int index) const {
  const int column = FindListed(*this, index, [](int whole) { return whole >= 1; });
  return column < 0 ? EffectOption() : GetEffectOptionAt(column);
}

// The search tests the column's own value, but the result may carry the levels instead. Experience
// without a new level therefore comes back with magnitude 0, so a 0 alone does not mark the end of
// the list.
EffectOption EffectOptionTable::GetEffectStatOptionOf(int index) const {
  // The whole part is a floor, so -0.5 counts as a change of -1 while 0.5 counts as none.
  const int column = FindListed(*this, index, [](int whole) { return whole != 0; });
  return column < 0 ? EffectOption() : GetEffectStatOptionAt(column);
}

std::string EffectOptionTable::ToString(int type, const std::string& splitString, int magnutudeType,
                                        float rateMultiplier) const {
  // This is the order of display, not that of kColumns. Recovery has to stay last, because no
  // separator is written after it.
  const EffectOption options[] = {
      LevelsOrElse({UpPow, pow}, {UpPowExp, powExp}),
      LevelsOrElse({UpAgi, agi}, {UpAgiExp, agiExp}),
      LevelsOrElse({UpCtr, ctr}, {UpCtrExp, ctrExp}),
      LevelsOrElse({UpChm, chm}, {UpChmExp, chmExp}),
      {UpFan, fan},
      {UpCoin, coin},
      {RecoveryCnd, recoveryCnd},
  };
  std::string text;
  for (const EffectOption& option : options) {
    if (option.magnitude <= 0) continue;
    text += option.ToString(type, magnutudeType, rateMultiplier);
    if (option.type != RecoveryCnd) text += splitString;
  }
  // Drops the separator left over when recovery is absent: with ", " as separator, "A, B, "
  // becomes "A, B".
  if (text.size() >= 2 && text.ends_with(splitString)) text.resize(text.size() - splitString.size());
  return text;
}

}  // namespace VellPackage::Tycoon
