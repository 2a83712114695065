/*
 * Draws a watched match from the events of PlayState and BroadcastManager. Opening attaches the
 * listeners, then draws the scoreboard and starts the log; Closing detaches them through the same
 * list. A play moves the pieces in two phases: OnRunBase steps them along from a snapshot of the
 * runners, and OnBaseOut completes those steps and sends one piece off the field. SetBase then
 * puts the map back in line with the ground.
 */
#include "screens/broadcast/MenuMatchBroadcast.h"

#include "club/match/PlayState.h"
#include "club/tables/PrefSoftBall.h"
#include "core/audio/Audio.h"
#include "core/utility/TransformExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/text/Label.h"
#include "engine/widgets/controls/ScrollView.h"
#include "match/broadcast/BroadcastManager.h"
#include "match/broadcast/BroadcastSlots.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kThirdBase = 3, kLeavingPiece = 4;

}  // namespace

void MenuMatchBroadcast::Describe(TypeBuilder<MenuMatchBroadcast>& type) {
  using T = MenuMatchBroadcast;
  type.Base<MenuOf>();
  type.Fields<&T::gameName, &T::gameRewardText, &T::inning, &T::allSkipMark, &T::homeIsMyMark, &T::awayIsMyMark,
              &T::topOrBottom, &T::pitcherBase, &T::broadcastScrollRect, &T::entryContents, &T::entryStartY,
              &T::entryVisibleSizeY, &T::entryTitleInterval, &T::entryContentsInterval, &T::entryChanceInterval>();
  // One lamp fewer than ends the count: the third strike, fourth ball and third out have none.
  type.Field<&T::strikeLight>().Size(2);
  type.Field<&T::ballLight>().Size(3);
  type.Field<&T::outLight>().Size(2);
  // Must match the five spots of Runners, by which SetBase indexes these pieces.
  type.Field<&T::batterBase>().Size(5);
  type.Methods<&T::OnButtonAllSkipToggle>();
}

// The single list of events and their handlers. A pair added here is both attached and detached,
// so no listener outlives the screen by being forgotten in Closing.
template <class Change>
void MenuMatchBroadcast::ForEachListener(Change change) {
  using T = MenuMatchBroadcast;
  change(ps->inning, &T::SetInning);
  change(ps->inningTopBottom, &T::SetTopOrBottom);
  change(ps->ballCount, &T::SetBall);
  change(ps->strikerCount, &T::SetStrike);
  change(ps->outCount, &T::SetOut);
  change(ps->groundData->onBaseSetting, &T::SetBase);
  change(ps->onChangeScore, &T::OnChangeScore);
  change(BroadcastManager::Instance->onBroadcastEvent, &T::UpdateScrollUI);
  change(BroadcastManager::Instance->onReachedEvent, &T::OnRunBase);
  change(BroadcastManager::Instance->onBaseOutEvent, &T::OnBaseOut);
}

void MenuMatchBroadcast::Opening() {
  ScoreboardMenu::Opening();
  ps = PlayState::Instance;
  // A slot from an earlier showing must not be cancelled by a later all-skip.
  lastchanceSlot = nullptr;
  SetAllSkip(false);
  ForEachListener([this](auto& event, auto method) { event.AddListener(this, method); });
  gameName->SetText(GetGameTypeToStrng(ps->gameType));
  gameRewardText->SetText(ps->currentGameCond.cond.winReward->ToString(0, false, true));
  homeIsMyMark->SetActive(ps->myTeamIsHome);
  awayIsMyMark->SetActive(!ps->myTeamIsHome);
  UpdateScoreboard();
  InitScrollUI();
}

void MenuMatchBroadcast::UpdateScoreboard() {
  SetBase();
  SetInning(ps->inning.Value());
  SetTopOrBottom(ps->inningTopBottom.Value());
  SetStrike(ps->strikerCount.Value());
  SetBall(ps->ballCount.Value());
  SetOut(ps->outCount.Value());
}

void MenuMatchBroadcast::Closing() {
  if (ps) ForEachListener([this](auto& event, auto method) { event.RemoveListener(this, method); });
  ScoreboardMenu::Closing();
}

void MenuMatchBroadcast::OnButtonAllSkipToggle() {
  if (TutorialManager::Instance()->IsInTutorialState("tutoMatch")) return;
  SetAllSkip(!BroadcastManager::Instance->isAllSkip);
}

void MenuMatchBroadcast::SetAllSkip(bool isOn) {
  BroadcastManager::Instance->isAllSkip = isOn;
  allSkipMark->SetActive(isOn);
  // Turning all-skip on also declines a chance already on offer; AddChance handles only those that
  // come later.
  if (isOn && lastchanceSlot && !lastchanceSlot->IsAnswered()) lastchanceSlot->OnButtonCancel();
}

std::string MenuMatchBroadcast::GetTeamShortName(bool isHomeTeam) const {
  return ClubShortName((isHomeTeam ? ps->homeTeam : ps->awayTeam)->id);
}

void MenuMatchBroadcast::SetInning(int number) { inning->SetText(std::to_string(number + 1)); }

void MenuMatchBroadcast::SetTopOrBottom(int half) {
  topOrBottom->SetLocalEuler({0, 0, half == PlayState::kBottom ? 180 : 0});
}

void MenuMatchBroadcast::SetBall(int count) { LightLamps(ballLight, count); }

void MenuMatchBroadcast::SetStrike(int count) { LightLamps(strikeLight, count); }

void MenuMatchBroadcast::SetOut(int count) { LightLamps(outLight, count); }

bool MenuMatchBroadcast::IsHomeBatting() const { return !ps->IsTopHalf(); }

// Spot 0 is the batter and spots 1 to 3 are the bases. Spot 4 stays null, so SetBase gives the
// leaving piece no player.
MenuMatchBroadcast::Runners MenuMatchBroadcast::RunnersOnField() const {
  Runners runners{ps->GetCurrentBatter()};
  for (int base = 1; base <= kThirdBase; ++base) {
    runners[base] = ps->GetPlayerFromUID(ps->groundData->baseRunnerPlayerUID[base - 1]);
  }
  return runners;
}

// The ground has changed, which no running step may undo.
void MenuMatchBroadcast::SetBase() {
  stepping.Stop();
  // The pitcher belongs to the side in the field, hence the opposite flag.
  pitcherBase->Init(ps->GetCurrentPitcher(), !IsHomeBatting());
  const Runners runners = RunnersOnField();
  for (size_t spot = 0; spot < runners.size(); ++spot) batterBase[spot]->Init(runners[spot], IsHomeBatting());
}

void MenuMatchBroadcast::OnRunBase(int run) {
  stepping.Stop();
  // Taken once, so that all steps of this hit draw on the same line-up. It and the counters must
  // be set before the routine starts, since StepOn reads them.
  steppingRunners = RunnersOnField();
  stepsTaken = 0;
  stepsToTake = run;
  stepping = StartRoutine(StepRunners());
}

// One step every 0.35 s, the first at once. The broadcast's own waits decide when the play is over, and whatever steps
// a slow frame has held back are taken then.
Routine MenuMatchBroadcast::StepRunners() {
  constexpr float kSecondsPerStep = 0.35f;
  // For a double this goes step, wait, step, end: no wait follows the last step. With 0 steps it
  // ends at once.
  for (StepOn(); stepsTaken < stepsToTake; StepOn()) co_await WaitSeconds(kSecondsPerStep);
}

// A piece only ever runs from its own spot to the next, so the players are handed on from piece to piece.
void MenuMatchBroadcast::StepOn() {
  if (stepsTaken >= stepsToTake) return;
  const int step = stepsTaken++;
  for (int spot = 0; spot <= kLeavingPiece; ++spot) {
    // On a double with a runner on first, step 0 runs piece 0 with the batter and piece 1 with the
    // runner. Step 1 runs piece 1 with the batter and piece 2 with the runner, and piece 0 gets
    // null.
    batterBase[spot]->RunBase(step <= spot ? steppingRunners[spot - step] : nullptr, IsHomeBatting());
  }
}

void MenuMatchBroadcast::OnBaseOut(int run) {
  stepping.Stop();
  while (stepsTaken < stepsToTake) StepOn();
  stepsToTake = 0;
  // On an out or a home run the batter himself leaves. On a shorter hit it is the runner who
  // started that many bases from home: for a double, the one from second base. This reads the
  // ground as it was before the play.
  const bool isBatterLeaving = run == 0 || run == AtBat::kHomeRun;
  // The leaving piece takes over this piece's player, who would otherwise be seen twice. After an
  // out that is the batter's piece, after a hit the one that ran home from third.
  batterBase[run == 0 ? 0 : kThirdBase]->SetPieceActive(false);
  batterBase[kLeavingPiece]->RunBase(RunnersOnField().at(isBatterLeaving ? 0 : AtBat::kHomeRun - run), IsHomeBatting());
  // The third out ends the half, and the runners left on base go off the map with it.
  if (ps->outCount.Value() < PlayState::kOutsPerHalf) return;
  for (int base = 1; base <= kThirdBase; ++base) batterBase[base]->SetPieceActive(false);
}

void MenuMatchBroadcast::InitScrollUI() {
  // In this case the log, its height and its current block carry on from before.
  if (BroadcastManager::Instance->isIntercession) return;
  TransformExtension::Clear(entryContents);
  contentsSizeY = 0;
  AddBlock(0, PlayState::kTop);
  ScrollToEnd();
}

void MenuMatchBroadcast::UpdateScrollUI(BroadcastMsg msg) {
  lastchanceSlot = nullptr;
  // A chance leaves no current block, so the next message opens a new one even within the same
  // half. A message that opens a block adds only the block's title.
  if (msg.msg == BroadcastMsg::kChance) {
    AddChance();
  } else if (!currentRecordBar || !currentRecordBar->CheckCurrentInning(msg.inning, 1 - msg.topBottom)) {
    Audio::PlayOneShot("notice");
    AddBlock(msg.inning, msg.topBottom);
  } else if (!msg.msg.empty()) {
    currentRecordBar->SetBroadcastEvent(msg.msg);
    // A line goes into the current block and places no entry, but its height must count or the
    // next entry would overlap it.
    contentsSizeY += entryContentsInterval;
  }
  ScrollToEnd();
}

// Entries are stacked downward, each placed before its own height is added. From a start of 0, a
// block of 60 and then a chance of 100 lie at 0 and -60, and contentsSizeY ends at 160.
Handle<Node> MenuMatchBroadcast::AddEntry(Handle<Node> original, float height) {
  const Handle<Node> entry = Instantiate(original, entryContents);
  entry->SetAnchoredPosition({0, entryStartY - contentsSizeY});
  contentsSizeY += height;
  return entry;
}

void MenuMatchBroadcast::AddBlock(int inningNum, int half) {
  // The home club bats in the bottom half, so the half alone decides both template and club name.
  const bool isHome = half == PlayState::kBottom;
  const Handle<Node> original = isHome ? PrefSoftBall::Instance->homeSlotPref : PrefSoftBall::Instance->awaySlotPref;
  currentRecordBar = AddEntry(original, entryTitleInterval)->GetComponent<BroadcastRecordSlot>();
  currentRecordBar->Init(inningNum, GetTeamShortName(isHome));
}

void MenuMatchBroadcast::AddChance() {
  Audio::PlayOneShot("impact");
  currentRecordBar = nullptr;
  const Handle<Node> entry = AddEntry(PrefSoftBall::Instance->chanceSlotPref, entryChanceInterval);
  lastchanceSlot = entry->GetComponent<BroadcastRecordChanceSlot>();
  // The chance still gets its entry in the log, but is declined at once.
  if (BroadcastManager::Instance->isAllSkip) lastchanceSlot->OnButtonCancel();
}

void MenuMatchBroadcast::ScrollToEnd() {
  // The new height comes first, because the end to scroll to depends on it.
  entryContents->SetSizeDelta({entryContents->SizeDelta().x, contentsSizeY});
  broadcastScrollRect->SetVerticalPosition(0);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
