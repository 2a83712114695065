/*
 * Puts the figures of an at-bat on the field and returns them to their places between pitches. A
 * cue starts the placing, which goes figure by figure with a short wait between them and ends with
 * the event "LOAD_COMPLETE". Fielders and runners share one way of being built and then get their
 * own speed, with a bonus for agility. The handles stored here are what the pitching, batting and
 * fielding code gives its orders to, so those methods need the placing to have happened. A player
 * who cannot be found is left out.
 */
#include "match/stadium/PlayballPlayerControl.h"

#include "club/match/PlayState.h"
#include "core/fsm/FsmEntity.h"
#include "core/utility/TransformExtension.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "match/broadcast/StadiumCues.h"
#include "match/stadium/BallController.h"
#include "match/stadium/PlayerEntityControl.h"
#include "people/figures/PlayerEntityOutfit.h"
#include "people/figures/Props.h"
#include "people/looks/AppearanceControlSB.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

float AgilityBonus(const Player& player, float share = 1) {
  // A product, so a condition of 0 cancels the bonus however agile the player is. The share scales
  // only this bonus and not the base speed it is added to.
  return share * player.stats->FinalAgi() * 0.0005f * player.stats->currentCondition * 0.011f * 0.1f;
}

void PutBack(Handle<PlayerEntityControl> figure, void (PlayerEntityControl::*pose)()) {
  // Figures that were never placed have an empty handle and are passed over.
  if (!figure) return;
  figure->ResetPosition();
  (*figure.*pose)();
}

}  // namespace

void PlayballPlayerControl::Describe(TypeBuilder<PlayballPlayerControl>& type) {
  using T = PlayballPlayerControl;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::pitcherAnchor, &T::catcherAnchor, &T::homeDefAnchor, &T::homeAttAnchor>();
  // The anchors are read by index, so their order counts as much as their number: DoPutDef matches
  // the stations to the player positions that follow B1, and CoverBases counts on the infield
  // coming first.
  type.Field<&T::defPosAnchor>().Size(7);
  type.Field<&T::defbaseAnchor>().Size(4);
  type.Field<&T::attPosAnchor>().Size(2);
  type.Field<&T::attbaseAnchor>().Size(5);
  type.Fields<&T::szLT, &T::szRB, &T::ballZone, &T::ballEnd, &T::ballCatch, &T::ballFalls>();
  type.Fields<&T::runningDFSpeed, &T::defenDFSpeed, &T::rangeOffset, &T::heightOffset, &T::timeDelay>();
  type.Methods<&T::ReportIfPlaced>();
}

void PlayballPlayerControl::OnCreated() {
  // ReportIfPlaced uses Instance without a check, so it may be called only after this has run.
  Instance = this;
  StadiumCues::OnPlacePlayers.AddListener(this, &PlayballPlayerControl::PutAllPlayer);
  StadiumCues::OnChanceSkipped.AddListener(this, &PlayballPlayerControl::StopPlacing);
  StadiumCues::OnPitchOver.AddListener(this, &PlayballPlayerControl::BatterNoSwing);
}

void PlayballPlayerControl::PutAllPlayer() {
  // A second cue during the placing would otherwise leave two routines filling the same lists.
  StopPlacing();
  placing_ = StartRoutine(DoPutAllPlayer());
}

void PlayballPlayerControl::ReportIfPlaced() {
  // Placing that was stopped also counts as not running, so the event is sent then too.
  if (!Instance->placing_.IsRunning()) FsmEntity::SendEvent("LOAD_COMPLETE");
}

Routine PlayballPlayerControl::DoPutAllPlayer() {
  PutPitcher();
  co_await WaitSeconds(timeDelay);
  PutBatter();
  co_await WaitSeconds(timeDelay);
  PutCatcher();
  co_await WaitSeconds(timeDelay);
  // Both routines are awaited, so the event below comes only after the last runner stands on his
  // base.
  co_await DoPutDef();
  co_await DoPutAtt();
  FsmEntity::SendEvent("LOAD_COMPLETE");
}

void PlayballPlayerControl::PutPitcher() {
  // Without a current pitcher, pPlayer keeps what it held before.
  if (const Ref<Player> pitcher = PlayState::Instance->GetCurrentPitcher())
    pPlayer = PutFielder(pitcherAnchor, *pitcher, 1);
}

void PlayballPlayerControl::PutCatcher() {
  const Ref<Player> catcher = PlayState::Instance->GetCurrentCatcher();
  if (!catcher) return;
  // Built without a speed or a target, unlike the fielders: Defenders leaves the catcher out, so
  // he is never sent after a batted ball.
  cPlayer = PutFigure(catcherAnchor, *catcher, {.helmet = true, .glove = true, .protector = true}, false);
  cPlayer->SetLoosening();
}

void PlayballPlayerControl::PutBatter() {
  const Ref<Player> batter = PlayState::Instance->GetCurrentBatter();
  if (!batter) return;
  // Base 0 stands for the plate; runners already on base start from 1.
  hPlayer = PutRunner(attPosAnchor.at(0), *batter, {.helmet = true}, 0);
  hPlayer->isBatter = true;
  hPlayer->SetBatterIdle();
  // Comes last because it hands the bat to hPlayer.
  GiveBat();
}

Routine PlayballPlayerControl::DoPutDef() {
  constexpr int kFirstStation = static_cast<int>(PlayerPositionType::B1);
  constexpr float kShareOutOfPosition = 0.5f;
  const PlayState& play = *PlayState::Instance;
  defPlayers.clear();
  for (int station = 0; station < std::ssize(defPosAnchor); ++station) {
    // Cleared even if nobody plays this station, so that no figure from an earlier placing stays
    // behind.
    TransformExtension::Clear(defPosAnchor[station]);
    if (const Ref<Player> player = play.GetPlayerFromUID(play.groundData->defensePlayerUID.at(station))) {
      // The third station, index 2, expects the position two after B1. A player out of position
      // keeps the base speed but gets only half of his agility bonus.
      const bool isInPosition = static_cast<int>(player->stats->position) == kFirstStation + station;
      defPlayers.push_back(PutFielder(defPosAnchor[station], *player, isInPosition ? 1 : kShareOutOfPosition));
    }
    co_await WaitSeconds(timeDelay);
  }
}

Routine PlayballPlayerControl::DoPutAtt() {
  const PlayState& play = *PlayState::Instance;
  runPlayers.clear();
  for (int index = 0; index < std::ssize(attbaseAnchor); ++index) {
    TransformExtension::Clear(attbaseAnchor[index]);
    const Ground::Bases& bases = play.groundData->baseRunnerPlayerUID;
    // There may be more anchors than bases in the match data. The surplus ones are cleared but get
    // no runner.
    const Ref<Player> runner = index < std::ssize(bases) ? play.GetPlayerFromUID(bases[index]) : nullptr;
    if (!runner) continue;
    runPlayers.push_back(PutRunner(attbaseAnchor[index], *runner, Gear(), index + 1));
    runPlayers.back()->SetRunnerIdle();
    co_await WaitSeconds(timeDelay);
  }
}

PlayballPlayerControl::Figure PlayballPlayerControl::PutFigure(Handle<Node> anchor, const Player& player, Gear gear,
                                                               bool isBatting) {
  constexpr int kUniform = 1;
  // Side 1 is the team that bats in the top half: its players are batting while it is the top half
  // and fielding while it is not. With both values equal the result is therefore 1, and otherwise
  // 0.
  const int teamSide = isBatting == PlayState::Instance->IsTopHalf() ? 1 : 0;
  return AppearanceControlSB::Instance
      ->CreateInGamePlayer(anchor, player.appearance, kUniform, gear.helmet, gear.glove, gear.protector, teamSide)
      ->GetComponent<PlayerEntityControl>();
}

PlayballPlayerControl::Figure PlayballPlayerControl::PutFielder(Handle<Node> anchor, const Player& player,
                                                                float agilityShare) {
  const Figure figure = PutFigure(anchor, player, {.glove = true}, false);
  figure->SetSpeed(defenDFSpeed + AgilityBonus(player, agilityShare));
  // All fielders share this one marker, which BatterHitEvent moves to the landing point before it
  // sends one of them off.
  figure->target = ballFalls;
  figure->SetLoosening();
  return figure;
}

PlayballPlayerControl::Figure PlayballPlayerControl::PutRunner(Handle<Node> anchor, const Player& player, Gear gear,
                                                               int base) {
  const Figure figure = PutFigure(anchor, player, gear, true);
  figure->SetSpeed(runningDFSpeed + AgilityBonus(player));
  figure->baseNumber = base;
  // The figure and its pointer component each hold the base number, and both start out equal.
  figure->GetNode()->AddComponent<PlayerBasePointer>()->baseNumber = base;
  return figure;
}

void PlayballPlayerControl::AllPlayIdle() {
  for (const Figure fielder : defPlayers) PutBack(fielder, &PlayerEntityControl::SetDefIdle);
  for (const Figure runner : runPlayers) PutBack(runner, &PlayerEntityControl::SetRunnerIdle);
  PutBack(pPlayer, &PlayerEntityControl::SetPitcherIdle);
  PutBack(hPlayer, &PlayerEntityControl::SetBatterIdle);
  PutBack(cPlayer, &PlayerEntityControl::SetCatcherIdle);
  CheckMyAtt();
  // Whatever is left of the last pitch goes as well, so Ball() is empty until PitchingPlay makes a
  // new one.
  DestroyBall();
}

void PlayballPlayerControl::CheckMyAtt() {
  if (cPlayer) cPlayer->SetActive(!PlayState::Instance->IsAttMyTeam());
}

Handle<Node> PlayballPlayerControl::CreateBat(const Appearance& app) { return Props::Make(Props::BatRow(app.bat)); }

Handle<Node> PlayballPlayerControl::CreateBall(const Appearance& app) {
  const Handle<Node> ball = Props::Make(Props::BallRow(app.ball));
  // With gravity on, the ball would start to fall while the pitcher still holds it.
  ball->AddComponent<RigidBody>()->useGravity = false;
  ball->AddComponent<BallController>();
  // A trigger reports what it touches without pushing it or bouncing off it.
  ball->AddComponent<SphereCollider>()->isTrigger = true;
  return ball;
}

Handle<Node> PlayballPlayerControl::CreateBallTrail(const Appearance& app) {
  const Handle<Node> trail = Props::BallRow(app.ball).trailPrefab;
  // The trail becomes a child of the ball, so ballObj must exist by now. A ball without a trail
  // prefab gives an empty handle.
  return trail ? Instantiate(trail, ballObj) : nullptr;
}

void PlayballPlayerControl::GiveBat() {
  // Needs both a placed batter and a current one in PlayState, as neither is checked.
  hPlayer->HoldBat(CreateBat(*PlayState::Instance->GetCurrentBatter()->appearance));
}

Handle<BallController> PlayballPlayerControl::Ball() const {
  return ballObj ? ballObj->GetComponent<BallController>() : nullptr;
}

void PlayballPlayerControl::DestroyBall() {
  if (ballObj) ballObj->Destroy();
  // Emptied at once, so that Ball() and the check in BatterHitEvent do not reach a destroyed node.
  ballObj = nullptr;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
