/*
 * Runs a half inning as a coroutine that keeps its progress in PlayState, so it can stop at a
 * chance and be started again. Each at-bat is decided, counted and told first; then the screen
 * gets time to move the runners, and only after that do the bases, score and batting order change.
 * The outcome comes from AtBatDecision, or from the fields the stadium filled in when
 * isIntercession is set. Unless isAllSkip is set, the routine ends after an at-bat that leaves the
 * half open, and StartBroadcast takes it up again.
 */
#include "match/broadcast/BroadcastManager.h"

#include "club/SharedControlSB.h"
#include "club/match/PlayState.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "match/broadcast/AtBatDecision.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr float kSecondsBetweenLines = 0.2f;
// Multiplied by the bases of a hit: a home run holds the bases for 4 * 0.35 = 1.4 seconds before
// the out-or-base event.
constexpr float kSecondsPerBase = 0.35f;

// The home side bats last, so once it leads in the final inning the remaining outs cannot change
// the winner.
bool IsWalkOff(const PlayState& play) { return play.IsFinalInning() && !play.IsTopHalf() && play.IsHomeAhead(); }

}  // namespace

void BroadcastManager::Describe(TypeBuilder<BroadcastManager>& type) {
  using T = BroadcastManager;
  type.Base<Component>();
  type.Methods<&T::StartBroadcast, &T::StartBroadcastForced, &T::mStartBroadcastForced, &T::StopBroadcast>();
}

void BroadcastManager::StartBroadcast() {
  if (!TutorialManager::Instance()->CheckAndStartTutorial("tutoMatch")) mStartBroadcastForced();
}

void BroadcastManager::StartBroadcastForced() { Instance->mStartBroadcastForced(); }

void BroadcastManager::mStartBroadcastForced() { StartRoutine(PlayInning()); }

// Also runs again after each chance, so the line starts from PlayState's current inning and outs,
// and the header is raised anew.
Routine BroadcastManager::PlayInning() {
  PlayState& play = *PlayState::Instance;
  play.InitScore();
  BroadcastMsg line;
  line.inning = play.inning.Value();
  line.topBottom = play.inningTopBottom.Value();
  line.outCount = play.outCount.Value();
  onBroadcastEvent.Raise(line);
  co_await WaitSeconds(kSecondsBetweenLines);

  // Tested before the first at-bat too, so a half that is already over goes straight to "NEXT".
  while (play.outCount.Value() < PlayState::kOutsPerHalf) {
    co_await PlayAtBat(&line);
    if (play.IsCalledGame()) Announce(line, BroadcastMsg::kCalledGame);
    // Stands before the wait and the chance, so no chance is offered once the half or the match is
    // decided.
    if (play.IsCalledGame() || IsWalkOff(play) || line.outCount >= PlayState::kOutsPerHalf) break;
    co_await WaitSeconds(kSecondsBetweenLines);
    // Leaves the routine without "NEXT"; the answer to the chance decides how the match goes on.
    if (!isAllSkip) co_return OfferChance(line);
  }
  FsmEntity::SendEvent("NEXT");
}

// Writes through the pointer across its waits, so the line must outlive it; PlayInning keeps it in
// its own frame while it awaits.
Routine BroadcastManager::PlayAtBat(BroadcastMsg* line) {
  int result = 0;
  line->msg = OnePlayer(result, line->outCount, line->playerUID);
  onBroadcastEvent.Raise(*line);

  // The out codes -2 and -1 become 0, the value that onBaseOutEvent uses for an out.
  const int bases = std::max(result, 0);
  if (bases > 0) {
    onReachedEvent.Raise(bases);
    co_await WaitSeconds(kSecondsPerBase * bases);
  }
  onBaseOutEvent.Raise(bases);
  co_await WaitSeconds(kSecondsPerBase);

  // Must come before NextHitOrder, which replaces the batter that BaseMove puts on base.
  if (bases > 0) ScoreHit(bases, line->playerUID);
  NextHitOrder(line->outCount);
  // The stadium's result serves for one at-bat; left set, the flag would repeat it for the next
  // batter.
  isIntercession = false;
}

void BroadcastManager::ScoreHit(int bases, int batterUID) {
  PlayState& play = *PlayState::Instance;
  // Statistics are kept for the user's players only: the batter is credited when they bat, else
  // their pitcher is charged.
  const int runs = BaseMove(bases);
  play.SetScore(runs);
  if (play.IsAttMyTeam()) {
    AddBatterScoreRecord(batterUID, runs);
  } else {
    AddPitcherScoreRecord(play.groundData->pitcherPlayerUID, runs);
  }
}

// Takes the line by value, so the caller's text stays as it was.
void BroadcastManager::Announce(BroadcastMsg line, const char* word) const {
  line.msg = word;
  onBroadcastEvent.Raise(line);
}

// The stadium is made ready at once, in case the user takes the at-bat.
void BroadcastManager::OfferChance(const BroadcastMsg& line) {
  Announce(line, BroadcastMsg::kChance);
  const Handle<TutorialManager> tutorial = TutorialManager::Instance();
  if (tutorial->IsInTutorialState("tutoMatch.waitingForChange")) tutorial->NextTutorial();
  SharedControlSB::SetPlayballPlayer();
  // CheckInGameAgain compares these with the limits for a walk and a strikeout, so counts left
  // from an earlier at-bat would end the new one early.
  PlayState::Instance->ballCount.SetValue(0);
  PlayState::Instance->strikerCount.SetValue(0);
}

std::string BroadcastManager::OnePlayer(int& result, int& count, int& uid) {
  PlayState& play = *PlayState::Instance;
  const int pitcher = play.groundData->pitcherPlayerUID;
  uid = play.groundData->batterBoxPlayerUID;
  // Counts an appearance when the user's pitcher on the mound is not the one last noted. It comes
  // before the at-bat is recorded, because PitchingOf would otherwise open the record with an
  // appearance and this would add a second.
  if (pitcher == play.MyTeam()->pitcher && pitcher != pitcherUID) {
    pitcherUID = pitcher;
    AddPitcherAppRecord(pitcher);
  }

  result = OnePlayerCast();
  const bool isOut = result < AtBat::kSingle;
  // A strikeout already names its kind, so no draw is made. A fielded out or a stadium out, -1 or
  // 0, asks OneOutCast; a hit has no out kind.
  const int outNum = !isOut ? OutKind::kNone : result == AtBat::kStrikeout ? OutKind::kStrikeout : OneOutCast();
  const int hitNum = result == AtBat::kSingle ? OneHitCast() : HitKind::kNone;
  std::string text =
      Format("<color=yellow>" + Localization::Get("sa_h_num") + " {1}</color> {2}", play.CurrentHitOrder() + 1,
             play.GetCurrentBatter()->uName(), GetHitAndOutMsg(result, outNum, hitNum));
  if (isOut) {
    // `count` is the caller's line.outCount, so the line raised afterwards carries the new number
    // of outs.
    play.AddOutCount(++count);
    text += Format("<color=yellow> {0}{1}</color>", count, Localization::Get("sa_f_o"));
  }
  AddRecordToPlayStat(play.IsAttMyTeam(), uid, pitcher, result, hitNum, outNum);
  PlayAudio(result, hitNum, outNum);
  return text;
}

int BroadcastManager::OnePlayerCast() const { return isIntercession ? battingType : AtBatDecision::GetRunning(); }

int BroadcastManager::OneOutCast() const {
  // Draws 1 to 11; the strikeout, 0, is left out because OnePlayer has dealt with it.
  return isIntercession ? outType : Random::Range(OutKind::kStrikeout + 1, OutKind::kCount);
}

int BroadcastManager::OneHitCast() const {
  constexpr int kFreePasses = 200, kOutOf = 10000;
  if (isIntercession) return hitType;
  // 200 in 10000 is 2 percent, shared evenly by dead balls and walks; the other singles are spread
  // evenly over the four hit kinds.
  if (Random::Range(0, kOutOf) < kFreePasses) return Random::Range(HitKind::kDeadBall, HitKind::kWalk + 1);
  return Random::Range(HitKind::kInfield, HitKind::kCentre + 1);
}

// Every runner moves up by the bases of the hit, forced or not.
int BroadcastManager::BaseMove(int jump) {
  if (jump < AtBat::kSingle || jump > AtBat::kHomeRun) return 0;
  Ground& ground = *PlayState::Instance->groundData;
  // Starts with 0 on each base, which means empty. Filling a new set keeps a moved runner from
  // overwriting one who has yet to move.
  Ground::Bases after{};
  int runs = 0;
  const auto advance = [&](int runner, int fromBase) {
    // First base is 1 and home is 4. On a double, a runner on second reaches 2 + 2 = 4 and scores,
    // while the batter reaches 0 + 2 and stands at index 1.
    const int base = fromBase + jump;
    if (base < AtBat::kHomeRun) {
      after[base - 1] = runner;
    } else {
      ++runs;
    }
  };
  advance(ground.batterBoxPlayerUID, 0);
  for (int base = 1; base < AtBat::kHomeRun; ++base) {
    if (const int runner = ground.baseRunnerPlayerUID[base - 1]) advance(runner, base);
  }
  ground.SetBaseRunnerPlayerUID(after);
  return runs;
}

void BroadcastManager::NextHitOrder(int outCount) {
  PlayState& play = *PlayState::Instance;
  int& order = play.IsTopHalf() ? play.awayBatterOrder : play.homeBatterOrder;
  // Moves on even after the last out, so this side's next half opens with the following batter.
  // The box itself is then emptied with 0.
  order = (order + 1) % TeamVal::kBatterCount;
  play.groundData->SetBatterBoxPlayerUID(outCount < PlayState::kOutsPerHalf ? play.groundData->BatterAt(order) : 0);
}

void BroadcastManager::PlayAudio(int hit, int, int) {
  if (hit >= AtBat::kSingle && hit <= AtBat::kHomeRun) Audio::PlayOneShot("hit");
  if (hit == AtBat::kHomeRun) Audio::PlayOneShot("voiceHomerun");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
