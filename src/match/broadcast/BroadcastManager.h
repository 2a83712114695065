#pragma once

#include "core/Prelude.h"
#include "core/events/VellAction.h"
#include "engine/scene/Component.h"
#include "match/broadcast/AtBat.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Plays a half inning at-bat by at-bat and tells it line by line. The codes are those of AtBat.h.
class BroadcastManager : public Component {
 public:
  static void Describe(TypeBuilder<BroadcastManager>& type);

  static inline Handle<BroadcastManager> Instance;

  // Runs PlayInning, unless the match tutorial starts instead.
  void StartBroadcast();
  static void StartBroadcastForced();
  void mStartBroadcastForced();
  // Breaks off the half inning, without an event.
  static void StopBroadcast() { Instance->StopAllRoutines(); }

  // Plays until the half is over, and sends "NEXT", or until it stops at a chance.
  Routine PlayInning();
  // Plays one at-bat and answers its line. `count` is the running number of outs.
  std::string OnePlayer(int& result, int& count, int& uid);
  // Answers the runs scored.
  int BaseMove(int jump);
  void NextHitOrder(int outCount);

  // The at-bat's result, out kind and hit kind: decided here, or taken from the stadium.
  int OnePlayerCast() const;
  int OneOutCast() const;
  int OneHitCast() const;

  static std::string GetHitAndOutMsg(int hit, int outnum, int hitnum);
  static std::string StringFromOneOutCast(int num);
  static std::string StringFromOneHitCast(int num);
  static void PlayAudio(int hit, int hitNum, int outNum);

  // This match's statistics of the user's players.
  static void AddRecordToPlayStat(bool myTeamIsOffence, int batterUID, int pitcherUID, int hit, int hitNum, int outNum);
  static void AddBatterRecord(int batterID, int hit, int hitNum);
  static void AddPitcherRecord(int pitcherID, int hit, int outNum);
  static void AddPitcherAppRecord(int pitcherID);
  static void AddBatterScoreRecord(int batterID, int score);
  static void AddPitcherScoreRecord(int pitcherID, int score);

  VellAction<BroadcastMsg> onBroadcastEvent;
  // With the bases of a hit, before the runners move.
  VellAction<int> onReachedEvent;
  // With the bases of the hit or 0 for an out, before the bases are updated.
  VellAction<int> onBaseOutEvent;

  // The broadcast screen's switch: play on without stopping at chances.
  bool isAllSkip = false;
  // The coming at-bat was played in the stadium, with this result, out kind and hit kind.
  bool isIntercession = false;
  int battingType = 0;
  int outType = 0;
  int hitType = 0;
  int pitcherUID = -1;  // The user's pitcher whose appearance was last recorded.

 protected:
  void OnCreated() override { Instance = this; }
  void OnStart() override { pitcherUID = -1; }

 private:
  Routine PlayAtBat(BroadcastMsg* line);
  void ScoreHit(int bases, int batterUID);
  void Announce(BroadcastMsg line, const char* word) const;
  void OfferChance(const BroadcastMsg& line);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
