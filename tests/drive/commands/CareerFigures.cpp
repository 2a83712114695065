// The commands that read a career.
#include <iostream>
#include <map>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "screens/living/MenuLivingRoom.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"
#include "tests/drive/career/Career.h"
#include "tests/drive/career/Crowd.h"
#include "town/PrefTycoon.h"

namespace drive::Career {
namespace {

using Figures = std::map<std::string, int64_t>;

// Adds up in 64 bits, so a large team cannot overflow an int. It takes a plain function pointer,
// so a lambda passed to it must not capture anything. A team without players gives 0.
int64_t SumOverPlayers(int (*value)(const PlayerStats&)) {
  int64_t sum = 0;
  for (const Ref<Player>& player : MyTeam().allPlayer) sum += value(*player->stats);
  return sum;
}

// Uses the final values and not the bare levels that `levels` sets.
int Abilities(const PlayerStats& stats) {
  return stats.FinalPow() + stats.FinalCtr() + stats.FinalAgi() + stats.FinalChm();
}

// Builds a new snapshot at each call, which is what lets `mark` keep an old one to compare with.
// Plain names are there in any career; names with a prefix such as `house:` appear only for what
// the career holds.
Figures ReadFigures() {
  const UserData& career = *UserData::Instance;
  Figures figures = {
      {"coins", career.coin.Value()},
      {"gems", career.gem.Value()},
      {"fans", career.Fan()},
      {"hair-tickets", career.hairTicket.Value()},
      {"tick", TimeTick::Tick()},
      {"day", TimeTick::Tick() / PrefTycoon::Instance->tickPerDay},
      {"club", career.teamNum},
      {"players", MyTeam().allPlayer.size()},
      {"batters", MyTeam().batting.size()},
      {"retired", career.retiredPlayers.size()},
      {"condition", SumOverPlayers([](const PlayerStats& stats) { return stats.currentCondition; })},
      {"abilities", SumOverPlayers(Abilities)},
      {"stage", career.league->stageNum},
      {"game", career.league->currentGameNum},
      {"rank", career.league->GetPlayerRank() + 1},
      {"played", MyTeam().totalPlayCount},
      {"wins", MyTeam().totalWinCount},
      {"sponsors", career.sponsor.size()},
      {"cells", career.field->fieldSize.GetSlotCount()},
      {"houses", career.field->houseDatas.size()},
      {"items", 0},
  };
  // A missing key starts at 0, so two houses with the same ID give 2.
  for (const Ref<HouseVal>& house : career.field->houseDatas) ++figures["house:" + house->houseID];
  // merge() leaves a figure that already exists as it is, so a crowd figure cannot replace one
  // from above.
  figures.merge(CountCrowd());
  // Without a room these two names are absent, and asking for them is an error, not 0.
  if (const Ref<Interior> room = MenuLivingRoom::Room())
    figures.insert({{"furniture", room->itemData.size()}, {"interior-tickets", room->interiorTicket}});
  // Flags are copied by value, not counted, so a flag that is set to 0 still shows up in the list.
  for (const FlagEntity& flag : career.flagEntity) figures["flag:" + flag.key] = flag.value;
  figures["purchases"] = career.grantedTransactions.size();
  for (const std::string& id : career.grantedTransactions) ++figures["purchase:" + id];
  // Entries with the same ID add up: quantities of 3 and 2 make 5 for that item, and add 5 to
  // `items`.
  for (const Ref<ItemVal>& item : *career.inventory) {
    figures["items"] += item->quantity;
    figures["item:" + item->itemID] += item->quantity;
  }
  return figures;
}

// A house, flag, item or store transaction that the career lacks counts 0.
int64_t FigureOf(const Figures& figures, const std::string& name) {
  if (figures.contains(name)) return figures.at(name);
  // The prefixes include the colon, so a misspelt plain name such as `house` still ends in the
  // error below, while an unknown ID after a prefix reads as 0.
  for (const char* kind : {"house:", "flag:", "item:", "purchase:"})
    if (name.starts_with(kind)) return 0;
  throw Error("there is no figure " + name + "; `figures` lists them");
}

// Expects the operator as argument 1 and the number as argument 2, so each command that compares
// has to keep the order NAME OP N.
bool Holds(int64_t value, const Arguments& arguments) {
  const int64_t wanted = arguments.Int(2);
  const std::map<std::string, bool> holds = {{"=", value == wanted},  {"!=", value != wanted}, {"<", value < wanted},
                                             {"<=", value <= wanted}, {">", value > wanted},   {">=", value >= wanted}};
  if (!holds.contains(arguments.Text(1))) throw Error("compare with =, !=, <, <=, > or >=");
  return holds.at(arguments.Text(1));
}

// The message gives the actual value, since the script line already shows what was wanted.
void Compare(int64_t value, const Arguments& arguments) {
  if (!Holds(value, arguments)) throw Error(Format("it is {0}", value));
}

// Empty until `mark` has run. A snapshot always holds the plain figures, so an empty map can only
// mean that there was no mark.
Figures marked;

void ExpectFigure(const Arguments& arguments) { Compare(FigureOf(ReadFigures(), arguments.Text(0)), arguments); }

// Ignores whether the wait succeeded and checks once more at the end. A timeout thereby fails with
// the value that the figure has reached.
void AwaitFigure(const Arguments& arguments) {
  Session::RunUntil([&] { return Holds(FigureOf(ReadFigures(), arguments.Text(0)), arguments); }, arguments.Float(3));
  ExpectFigure(arguments);
}

// An item that was missing at the mark counts as 0 there, so gaining three of them is a change of
// 3.
int64_t ChangeOf(const std::string& name) {
  if (marked.empty()) throw Error("`mark` must come first");
  return FigureOf(ReadFigures(), name) - FigureOf(marked, name);
}

void ExpectChange(const Arguments& arguments) { Compare(ChangeOf(arguments.Text(0)), arguments); }

// Works out the number that the screen should show from the real gain: 1500 coins over 3 TIMES are
// looked for as `+ 500`. The division drops a remainder, so the gain should split evenly.
void ExpectGainShown(const Arguments& arguments) {
  const int64_t gain = ChangeOf(arguments.Text(0));
  if (gain <= 0) throw Error("nothing was gained");
  const int times = arguments.Has(1) ? arguments.Int(1) : 1;
  // Hands the text to the `expect` command as a quoted word, the same as a script would write it.
  RunCommand({{"expect"}, {Format("+ {0:n0}", gain / times), true}});
}

void PrintFigures(const Arguments&) {
  // The map is ordered, so the figures come out sorted by name.
  for (const auto& [name, value] : ReadFigures()) std::cout << name << " " << value << "\n";
}

const CommandSet kCommands = {
    {"figures", "prints the career's figures", PrintFigures},
    {"expect-figure NAME OP N", "checks a figure: expect-figure coins >= 500", ExpectFigure},
    {"until-figure NAME OP N SECONDS", "lets frames run until that holds", AwaitFigure},
    {"mark", "remembers the figures", [](const Arguments&) { marked = ReadFigures(); }},
    {"expect-change NAME OP N", "checks how a figure has changed since `mark`", ExpectChange},
    {"expect-gain-shown NAME [TIMES]", "checks that a figure's gain since `mark`, over TIMES, is visible as + N",
     ExpectGainShown},
};

}  // namespace
}  // namespace drive::Career
