/*
 * Plays out a batted ball, from the choice of the fielder who goes for it to the event "NEXT".
 * Once the ball is hit, the nearest defender runs for it while others cover the bases; a called
 * ball turns the runners back, and a bounce sends them on again. Whether the ball has bounced,
 * kept in isFalls, decides if a catch ends in a hit or an out. Each ending marks the play as over
 * and stores its result before it sends the event.
 */
#include <algorithm>

#include "club/match/PlayState.h"
#include "core/fsm/FsmEntity.h"
#include "match/broadcast/AtBat.h"
#include "match/broadcast/StadiumCues.h"
#include "match/controls/GroundCamControl.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "match/stadium/PlayerEntityControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Places in defPlayers when no station is empty.
constexpr int kFirst = 0, kSecond = 1, kThird = 2, kShortstop = 3, kFirstOutfielder = 4;

// The two out numbers are for a ball that has bounced and for one that has not. The outfield rows
// repeat one number, so there the bounce makes no difference.
struct Station {
  std::string_view name;
  int hitKind, groundOutKind, flyOutKind;
};

constexpr Station kStations[] = {
    {"1B", HitKind::kInfield, 1, 2},  {"2B", HitKind::kInfield, 3, 4}, {"SS", HitKind::kInfield, 5, 6},
    {"3B", HitKind::kInfield, 7, 8},  {"P", HitKind::kInfield, 1, 2},  {"LF", HitKind::kLeft, 9, 9},
    {"CF", HitKind::kCentre, 11, 11}, {"RF", HitKind::kRight, 10, 10},
};

Station StationNamed(std::string_view name) {
  const auto found = std::ranges::find(kStations, name, &Station::name);
  // An unknown name counts as an infield station with 0 for both outs.
  return found == std::end(kStations) ? Station{name, HitKind::kInfield, 0, 0} : *found;
}

}  // namespace

std::vector<PlayballPlayerControl::Figure> PlayballPlayerControl::Defenders() const {
  std::vector<Figure> defenders = defPlayers;
  // The pitcher goes last, so his index equals the size of defPlayers, the number that
  // GetCatchPlayerNumber returns for him.
  defenders.push_back(pPlayer);
  return defenders;
}

void PlayballPlayerControl::BallUPDefPlay() {
  pPlayer->SetDefIdle();
  catchPlayerNumber = GetCatchPlayerNumber(ballFalls->WorldPosition());
  Defenders().at(catchPlayerNumber)->MoveTargetCatch();
  CoverBases();
}

void PlayballPlayerControl::CoverBases() {
  const int chosen = catchPlayerNumber;
  // In the order first, second, third base, and never the fielder who goes for the ball. If that
  // is kFirst, the covers are kSecond, kShortstop and kThird; if it is kThird, they are kFirst,
  // kSecond and kShortstop. For an outfielder or the pitcher, the three basemen take their own
  // bases.
  const int covers[] = {chosen == kFirst ? kSecond : kFirst, chosen <= kSecond ? kShortstop : kSecond,
                        chosen == kThird ? kShortstop : kThird};
  int base = 0;
  for (const int fielder : covers) {
    ++base;
    // With fewer fielders on the field, a base may stay uncovered.
    if (fielder < std::ssize(defPlayers)) defPlayers[fielder]->MoveBase(base, true);
  }
}

int PlayballPlayerControl::GetCatchPlayerNumber(Vec3 targetPos) const {
  const auto distance = [&](Figure figure) { return figure->SqrMagnitude(targetPos); };
  const auto nearest = std::ranges::min_element(defPlayers, {}, distance);
  // A tie goes to the pitcher, and so does the ball when defPlayers is empty; testing for the end
  // first keeps it from being dereferenced.
  const bool isPitchers = nearest == defPlayers.end() || distance(pPlayer) <= distance(*nearest);
  return static_cast<int>((isPitchers ? defPlayers.end() : nearest) - defPlayers.begin());
}

void PlayballPlayerControl::RunnerNextBase() {
  for (const Figure runner : runPlayers) runner->MoveNextBase();
}

void PlayballPlayerControl::RunnerPrevBase() {
  for (const Figure runner : runPlayers) runner->MovePrevBase();
}

// At every bounce, which also sends on a fielder who has been waiting under the ball.
void PlayballPlayerControl::BallDownPlay() {
  isFalls = true;
  // Bounces after the end of the play must not set anyone running again.
  if (isCatchBall) return;
  for (const Figure defender : Defenders()) defender->SetBallCatchRun();
  for (size_t index = kFirstOutfielder; index < defPlayers.size(); ++index) defPlayers[index]->MoveBallCatch();
  for (const Figure runner : runPlayers) {
    // Runners turned back by CallMyBall, which expected a catch in the air, go forward again now
    // that the ball is down.
    if (runner->IsGoingBack()) runner->MoveNextBase();
  }
  StadiumCues::OnBanner.Raise("hit");
}

void PlayballPlayerControl::CallMyBall() {
  isMyBall = true;
  for (const Figure defender : Defenders()) defender->OtherMyBall();
  // A ball caught in the air would put the batter out, so the runners head back until a bounce
  // proves otherwise.
  RunnerPrevBase();
}

void PlayballPlayerControl::BallHomeRun() { EndOutOfReach(PitchResult::kHomeRun); }

void PlayballPlayerControl::BallFoul() {
  // The batter stays up after a foul, so he needs a bat again.
  GiveBat();
  EndOutOfReach(PitchResult::kFoul);
}

void PlayballPlayerControl::EndOutOfReach(int result) {
  EndPlay();
  for (const Figure defender : Defenders()) defender->OtherMyBall();
  PlayState::Instance->hitType = result;
  FsmEntity::SendEvent("NEXT");
}

void PlayballPlayerControl::EndPlay() {
  isCatchBall = true;
  GroundCamControl::Instance->isTraking = false;
}

void PlayballPlayerControl::BallCatchPlay(const std::string& position) {
  PlayState& play = *PlayState::Instance;
  EndPlay();
  for (const Figure defender : Defenders()) defender->ReturnPositoin();
  // After a bounce the hit is worth what the batter's own running has earned, capped at a home
  // run. Without one he is out and leaves the field.
  if (isFalls) {
    play.hitType = std::min(hPlayer->ChoiceBasePlay(), PitchResult::kHomeRun);
    play.hitID = GetHitType(position);
  } else {
    play.hitType = PitchResult::kCaught;
    play.outID = GetOutType(position);
    hPlayer->MoveOutRunner();
  }
  if (hPlayer->IsGoingBack()) RunnerPrevBase();
  FsmEntity::SendEvent("NEXT");
}

int PlayballPlayerControl::GetHitType(const std::string& position) { return StationNamed(position).hitKind; }

int PlayballPlayerControl::GetOutType(const std::string& position) const {
  // BallCatchPlay asks only about balls that have not bounced, and so gets flyOutKind.
  return isFalls ? StationNamed(position).groundOutKind : StationNamed(position).flyOutKind;
}

float PlayballPlayerControl::GetPercentBaseRun(int baseNum, Vec3 pos) const {
  // Measures against the stretch from the base before, so baseNum starts at 2; a 1 would make at()
  // throw. With bases 28 apart, a runner 7 short of his base gives 0.25. The result passes 1 for a
  // point further away than the previous base.
  const Vec3 base = defbaseAnchor.at(baseNum - 1)->WorldPosition();
  return glm::distance(pos, base) / glm::distance(defbaseAnchor.at(baseNum - 2)->WorldPosition(), base);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
