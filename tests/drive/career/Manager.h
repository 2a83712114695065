#pragma once

#include <functional>

#include "match/broadcast/BroadcastManager.h"
#include "tests/drive/career/Career.h"
#include "tests/drive/scenes/FlowProbe.h"

namespace drive::Career {

// Plays the current career through the real rules, in place of the user, the flow and the town's walkers. Both kinds
// rest two days before each game, and replace a retired player; the one who runs the club also builds the houses
// where players rest, and rests tired starters longer and feeds them.
class Manager {
 public:
  enum class Style { OnlyPlays, RunsTheClub };

  explicit Manager(Style style);

  void PlaySeason();
  void PlayDay();
  // The season's next game, by the broadcast.
  void PlayGame();
  void GiveUpGame();

  // After each day, and after each match's last out.
  std::function<void()> afterDay, afterLastOut;
  Handle<BroadcastManager> broadcast;
  int games = 0, runsScored = 0, runsAllowed = 0;

 private:
  void RunClub();
  void RestAndFeed();
  void BroadcastMatch();

  Style style_;
  FlowProbe flow_{{"NEXT", "END", "FORCED_RETIREMENT"}};
};

}  // namespace drive::Career
