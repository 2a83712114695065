#pragma once

#include <array>

#include "match/broadcast/AtBat.h"
#include "screens/broadcast/ScoreboardMenu.h"

namespace engine {
class ScrollView;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class BroadcastPlayerSlot;
class BroadcastRecordChanceSlot;
class BroadcastRecordSlot;
class PlayState;
class Player;

// The screen of a watched match: scoreboard, base map and log. It decides nothing but whether chances are offered.
class MenuMatchBroadcast : public MenuOf<MenuMatchBroadcast, ScoreboardMenu> {
 public:
  static void Describe(TypeBuilder<MenuMatchBroadcast>& type);
  static std::string GetGameTypeToStrng(GameType gameType) { return GameTypeName(gameType); }

  void Opening() override;
  void Closing() override;
  void OnButtonAllSkipToggle();
  std::string GetTeamShortName(bool isHomeTeam) const;

  void SetInning(int number);
  void SetTopOrBottom(int half);
  void SetBall(int count);
  void SetStrike(int count);
  void SetOut(int count);
  void SetBase();
  // The base map and the lamps as the match stands.
  void UpdateScoreboard();
  // `run` is the bases of a hit, or 0 for an out. The ground is still as it was before the at-bat.
  void OnRunBase(int run);
  void OnBaseOut(int run);
  void UpdateScrollUI(BroadcastMsg msg);

  Handle<Label> gameName, gameRewardText, inning;
  Handle<Node> allSkipMark, homeIsMyMark, awayIsMyMark, topOrBottom;
  std::vector<Handle<Node>> strikeLight, ballLight, outLight;
  // The batter's box, the three bases, and the piece that leaves the field from home plate.
  std::vector<Handle<BroadcastPlayerSlot>> batterBase;
  Handle<BroadcastPlayerSlot> pitcherBase;

  Handle<ScrollView> broadcastScrollRect;
  Handle<Node> entryContents;
  float entryStartY = 0;
  float entryVisibleSizeY = 0;
  // The height that a block, a line and a chance add to the log.
  float entryTitleInterval = 0, entryContentsInterval = 0, entryChanceInterval = 0;

 private:
  using Runners = std::array<Ref<Player>, 5>;

  template <class Change>
  void ForEachListener(Change change);
  void SetAllSkip(bool isOn);
  bool IsHomeBatting() const;
  Runners RunnersOnField() const;
  Routine StepRunners();
  void StepOn();

  void InitScrollUI();
  Handle<Node> AddEntry(Handle<Node> original, float height);
  void AddBlock(int inningNum, int half);
  void AddChance();
  void ScrollToEnd();

  Handle<PlayState> ps;
  Handle<BroadcastRecordSlot> currentRecordBar;      // None after a chance.
  Handle<BroadcastRecordChanceSlot> lastchanceSlot;  // Only while it is the log's last entry.
  float contentsSizeY = 0;
  // The runners of the hit being shown, as they stood before it, and how far they have come.
  Runners steppingRunners;
  int stepsTaken = 0, stepsToTake = 0;
  RoutineHandle stepping;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
