#pragma once

#include "club/roster/Player.h"
#include "club/season/League.h"
#include "club/state/MessageEntry.h"
#include "club/tables/GameCond.h"
#include "people/TycoonStateAD.h"
#include "town/effects/EffectOptionTable.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the rules and the screens share while the game runs, and never save.
class TycoonStateSB : public TycoonStateAD {
 public:
  // The season that has just ended, for its report.
  struct OldSeasonData {
    Ref<League> league;
    int winReward;  // The champion's gems.
    Ref<Player> mvp;
    Ref<Player> bestHitter;
    Ref<Player> bestPitcher;
    std::vector<int> teamLeagueScore;  // League points, by final rank.
  };

  static inline Handle<TycoonStateSB> Instance;
  static inline OldSeasonData oldSeasonData{};
  // The event that SharedControlSB::BranchMatchEnd sends.
  static inline std::string matchEndBranchType;

  // Leaves the events' listeners alone.
  void Init() override;

  // A match time or a sponsor offer replaces the entry of its kind.
  void NewMessage(MessageEntry msg);
  void ClearMessage();
  void ClearMessage(MessageType type);

  Handle<Node> currentDragSlot;
  VellAction<> OnTeamEntryChange;
  VellAction<> OnNewAlarmOccur;
  VellAction<> OnInteriorTicketChange;
  VellAction<> OnInteriorAdCountChange;
  std::vector<MessageEntry> messageEntry;  // Oldest first.
  // With the index of the new or replaced entry, or -1 after entries were removed.
  VellAction<int> OnNewMessageEnter;
  GameWithTeamCond suddenGameCond;
  Ref<Player> retirementPlayer;
  OrderedMap<int, EffectOptionTable> matchEndStatUpResult;  // By player uid.
  int averageStatUp = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
