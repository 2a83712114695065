// The commands that set a career up. They charge nothing and save nothing.
#include <limits>

#include "club/Lists.h"
#include "club/career/GameCoreState.h"
#include "club/state/TycoonStateSB.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/base/Strings.h"
#include "tests/drive/Command.h"
#include "tests/drive/career/Career.h"
#include "town/PrefTycoon.h"

namespace drive::Career {
namespace {

// Looks the career up at each call, so that no command holds on to a reference of its own.
UserData& Current() { return *UserData::Instance; }

// For a trailing number that may be left out: `item ID` gives one piece, `item ID 3` gives three.
int CountOr1(const Arguments& arguments, size_t index) { return arguments.Has(index) ? arguments.Int(index) : 1; }

// Turns a word of the script into a value and throws on an unknown word. The commands call it
// before they change anything, so a misspelt word leaves the career as it was.
template <class Value>
Value Choose(const OrderedMap<std::string, Value>& choices, const std::string& word) {
  if (!choices.contains(word)) throw Error("there is no choice " + word);
  return choices.at(word);
}

// Sets one flag for each file listed under Tutorial, named by the last part of its path: 0 for the
// names given, 1 for the rest. `career tutoTraining` thus leaves only that one at 0, and with no
// names every flag becomes 1. A word that matches no file has no effect.
void FinishTutorials(const Arguments& kept) {
  for (const std::string& path : DataFiles::List("Tutorial")) {
    const std::string name = Split(path, '/').back();
    const bool isKept = std::ranges::find(kept.words, name, &Word::text) != kept.words.end();
    Flag::Instance->SetFlag(name, !isKept);
  }
}

void PutOffEvents(const Arguments&) {
  // Half of the largest int, 1,073,741,823 where an int has 32 bits, is out of reach for the clock
  // and still leaves room to add a delay without overflow.
  constexpr int kNever = std::numeric_limits<int>::max() / 2;
  Current().nextSuddenEventMatch = Current().nextSponsorADEvent = Current().nextSnsEvent = kNever;
}

// The words are the tutorials to keep open, and only FinishTutorials reads them; PutOffEvents
// takes them just to fit the signature of a command.
void StartCareer(const Arguments& arguments) {
  SetUpClub();
  FinishTutorials(arguments);
  PutOffEvents(arguments);
}

// The word picks which member of the career holds the due tick, and one assignment at the end
// serves all four kinds. At tick 500 the event becomes due at 501, so it needs the clock to run
// on, as with `run-ticks 1`.
void ScheduleEvent(const Arguments& arguments) {
  const auto dueTick = Choose<int UserData::*>({{"sudden", &UserData::nextSuddenEventMatch},
                                                {"advert", &UserData::nextSponsorADEvent},
                                                {"post", &UserData::nextSnsEvent},
                                                {"retirement", &UserData::nextForcedRetirementEvent}},
                                               arguments.Text(0));
  // A retirement also needs a player whose time has come, so the last one in the team is made due.
  // The team must not be empty.
  if (dueTick == &UserData::nextForcedRetirementEvent) MyTeam().allPlayer.back()->stats->retireTick = 0;
  Current().*dueTick = TimeTick::Tick() + 1;
}

// Ten years of the clock at most at once: a longer run is a mistake that would go on until it is killed.
constexpr int kLongestRunInDays = 3650;

// The bound follows from the length of a day: with 24 ticks a day it would be 3650 * 24 = 87,600.
// Ticks run one by one, so the events of each tick take place, unlike with `tick`, which only sets
// the clock.
void RunTicks(const Arguments& arguments) {
  const int most = kLongestRunInDays * PrefTycoon::Instance->tickPerDay;
  for (int count = arguments.Int(0, 0, most); count > 0; --count) RunTick();
}

// Counts mornings, not full days: started in the afternoon, `run-days 1` runs only the rest of
// that day.
void RunDays(const Arguments& arguments) {
  for (int count = arguments.Int(0, 0, kLongestRunInDays); count > 0; --count) RunToNextDay();
}

// The grade is 1 if left out, so `hire 2 3` hires two players of grade 3 and `hire 2` two of grade
// 1.
void Hire(const Arguments& arguments) {
  const auto grade = static_cast<PlayerGradeType>(CountOr1(arguments, 1));
  for (int count = arguments.Int(0); count > 0; --count) {
    const auto player = MakeRef<Player>(grade, Current().teamNum, false);
    SharedControlSB::HireNewPlayer(player);
    // Asked only after the hiring, when the player belongs to the team. One who is on the list of
    // those without a place in the game goes to the bench.
    if (Holds(MyTeam().MakeNoGameEnterList(), player)) MyTeam().PlayerToStandbyList(player);
  }
  // Raised once after the loop, so that listeners see the finished team and not each step on the
  // way.
  TycoonStateSB::Instance->OnTeamEntryChange.Raise();
}

void Retire(const Arguments& arguments) {
  // Takes the front player each time and relies on RetirementPlayer to remove him, which moves the
  // next one up. at(0) throws if the count exceeds the team.
  for (int count = arguments.Int(0); count > 0; --count) SharedControlSB::RetirementPlayer(MyTeam().allPlayer.at(0));
  TycoonStateSB::Instance->OnTeamEntryChange.Raise();
}

void SetCondition(const Arguments& arguments) {
  for (const Ref<Player>& player : MyTeam().allPlayer) player->stats->currentCondition = arguments.Int(0);
}

void SetLevels(const Arguments& arguments) {
  for (const Ref<Player>& player : MyTeam().allPlayer) {
    PlayerStats& stats = *player->stats;
    // One number goes to all four levels of each player, so abilities that differ need another
    // way.
    stats.powLevel = stats.ctrLevel = stats.agiLevel = stats.chmLevel = arguments.Int(0);
  }
}

void Build(const Arguments& arguments) {
  PlaceHouse(arguments.Text(0), {arguments.Int(1), arguments.Int(2)});
  // Comes after the placing, so that the new house is part of what is drawn.
  SharedControl::RedrawField();
}

// Adds a fresh white piece on each pass. Whether equal pieces end up in one entry is left to
// AddNewItemToList; the `item:` figures add up quantities, so they count right either way.
void GiveItem(const Arguments& arguments) {
  for (int count = CountOr1(arguments, 1); count > 0; --count) {
    Item::AddNewItemToList(Item::inventory.Get(), MakeRef<ItemVal>(arguments.Text(0), Color::White()));
  }
}

// The other side always scores 2 and the lead shifts the own score: a win is 3 to 2, a draw 2 to 2
// and a loss 1 to 2.
void SettleGames(const Arguments& arguments) {
  const int lead = Choose<int>({{"win", 1}, {"draw", 0}, {"lose", -1}}, arguments.Text(1));
  for (int count = arguments.Int(0); count > 0; --count) SettleNextGame(2 + lead, 2);
}

void PrepareMatch(const Arguments& arguments) {
  // The whole table is built before the word is looked up, so NextSeasonGame() is called for a
  // friendly or a sudden match too.
  SetUpMatch(
      Choose<GameType>({{"season", NextSeasonGame()}, {"friendly", GameType::Friendly}, {"sudden", GameType::Sudden}},
                       arguments.Text(0)));
  // The score comes after the set-up of the match it belongs to. OTHER is read whenever OWN is
  // given.
  if (arguments.Has(1)) SetScore(arguments.Int(1), arguments.Int(2));
}

// The words after a command's name are its arguments, counted from 0: in `house ID X Y` the
// handler reads the ID as 0, X as 1 and Y as 2. A change to a usage line has to go with its
// handler's indices.
const CommandSet kCommands = {
    {"career [TUTORIAL...]", "skips the club set-up, and does `tutorials-done` and `no-events`", StartCareer},
    {"tutorials-done [TUTORIAL...]", "marks every tutorial as completed but those named", FinishTutorials},
    {"no-events", "puts off sudden matches, adverts and posts", PutOffEvents},
    {"event KIND", "makes sudden, advert, post or retirement due at the next tick", ScheduleEvent},
    {"save", "saves the career", [](const Arguments&) { SharedControl::Instance->SaveTycoonGame(); }},
    {"coins N", "sets the coins", [](const Arguments& arguments) { Current().coin.SetValue(arguments.Int(0)); }},
    {"gems N", "sets the gems", [](const Arguments& arguments) { Current().gem.SetValue(arguments.Int(0)); }},
    {"fans N", "sets the fans", [](const Arguments& arguments) { Current().SetFan(arguments.Int(0)); }},
    {"flag NAME N", "sets a flag of the career",
     [](const Arguments& arguments) { Flag::Instance->SetFlag(arguments.Text(0), arguments.Int(1)); }},
    {"tick N", "sets the game clock, without its events",
     [](const Arguments& arguments) { TimeTick::SetTick(arguments.Int(0)); }},
    {"run-ticks N", "runs the game clock on, with its events", RunTicks},
    {"run-days N", "runs the game clock on to the Nth next morning", RunDays},
    {"hire COUNT [GRADE]", "hires new players of grade 1 to 5; spare ones go to the bench", Hire},
    {"retire COUNT", "retires the longest-serving players", Retire},
    {"condition N", "sets every player's condition, from 0 to 1000", SetCondition},
    {"levels N", "sets the levels of every player's four abilities", SetLevels},
    {"house ID X Y", "places a house", Build},
    {"item ID [COUNT]", "puts items into the inventory", GiveItem},
    {"sponsor ID", "signs a sponsor", [](const Arguments& arguments) { SignSponsor(arguments.Text(0)); }},
    {"stage N", "starts a season at that stage, in a town of its size",
     [](const Arguments& arguments) { JumpToStage(arguments.Int(0)); }},
    {"games COUNT RESULT", "settles the season's next games as a win, draw or lose each", SettleGames},
    {"score OWN OTHER", "sets the runs of the current match",
     [](const Arguments& arguments) { SetScore(arguments.Int(0), arguments.Int(1)); }},
    {"match KIND [OWN] [OTHER]", "sets up the season, friendly or sudden match, with that score", PrepareMatch},
};

}  // namespace
}  // namespace drive::Career
