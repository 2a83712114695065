#pragma once

#include <functional>

#include "match/broadcast/BroadcastManager.h"
#include "tests/drive/career/Career.h"
#include "tests/drive/scenes/FlowProbe.h"

namespace drive::Career {

// Plays the current career through the real rules, in place of the user, the flow and the town's walkers. Every kind
// replaces a retired player and fills an incomplete line-up, as the match's ready screen asks.
// - OnlyPlays starts the next game as soon as one ends: he never rests or feeds his players.
// - FollowsTheTip does what the tiredness question and its tip say, and nothing more: when the question comes before a
//   game, he declines it and rests his players in the dormitory for as many days as the tip says, also after every
//   later game, and a day more while the question still comes.
// - RunsTheClub rests two days before each game, builds the houses where players rest, trains, signs sponsors, and
//   rests tired starters longer and feeds them.
// - Climbs plays as a keen user does: he signs sponsors, spends gems on free agents, trains each starter once a game
//   in the training room when the room allows, builds with the coins that are left, rests as the tip says, where the
//   rest is best, and lets Auto pick the line-up.
class Manager {
 public:
  enum class Style { OnlyPlays, FollowsTheTip, RunsTheClub, Climbs };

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
  // Game days spent between games, games before which the tiredness question came, and the lowest mean condition of
  // a line-up at the start of a game.
  int restDays = 0, warned = 0, lowestCondition = 1000;

 private:
  void RunClub();
  void Climb();
  void RestAndFeed();
  void RestAsTheTipSays();
  void RestDay(bool isEveOfGame);
  void BroadcastMatch();

  Style style_;
  bool knowsTheTip_ = false;
  FlowProbe flow_{{"NEXT", "END", "FORCED_RETIREMENT"}};
};

}  // namespace drive::Career
