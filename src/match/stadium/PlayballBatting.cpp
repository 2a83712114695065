/*
 * Settles what becomes of a pitch at the plate: whether the computer's batter goes for it, whether
 * the bat meets it, where it flies, and strike or ball if the catcher gets it. A swing hands the
 * batter figure a callback, and a hit launches the ball, marks its landing point and sets fielders
 * and runners going. Both a hit and a catch by the catcher store their result in PlayState before
 * they send "HIT", so the flow finds it there. The pitching code clears isSwing when the ball is
 * released.
 */
#include "club/match/PlayState.h"
#include "club/tables/PrefSoftBall.h"
#include "core/fsm/FsmEntity.h"
#include "core/utility/TransformExtension.h"
#include "engine/base/numbers/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/templates/Templates.h"
#include "match/broadcast/AtBat.h"
#include "match/stadium/BallController.h"
#include "match/stadium/PitchKind.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "match/stadium/PlayerEntityControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void PlayballPlayerControl::AutoSwing() {
  constexpr int kTakenPercent = 50;
  // A quality of 0 is a certain "SWING". Otherwise a rate of 20 gives "SWING" in 20 of 100
  // pitches, and the remaining 80 are split evenly between "NOSWING" and "NOHIT".
  if (ballQuality == 0 || GetHitRate(ballQuality) > Random::Range(0, 100)) return FsmEntity::SendEvent("SWING");
  FsmEntity::SendEvent(Random::Range(0, 100) < kTakenPercent ? "NOSWING" : "NOHIT");
}

int PlayballPlayerControl::GetHitRate(float quality) const {
  constexpr int kLowestRate = 3, kHighestRate = 33;
  constexpr float kBonusForTheEdge = 0.2f;
  const PlayState& play = *PlayState::Instance;
  // The distance from the zone's centre raises the quality passed on: a pitch half a zone width
  // off adds 0.1, and one a full width off or further adds 0.2.
  return play.GetCurrentBatter()->GetHitRate(*play.GetCurrentPitcher(), *play.GetCurrentCatcher(), kLowestRate,
                                             kHighestRate, GetRoundBallEnd() * kBonusForTheEdge + quality);
}

void PlayballPlayerControl::BatterReady() { hPlayer->SetBatterReady(); }

void PlayballPlayerControl::BatterSwing(float x, float y) {
  // The bat's position is stored after the callback is handed over, so the callback has to come
  // later than this call; CheckBatNBall would otherwise measure from the previous swing.
  hPlayer->SetBatterSwing(Bind(this, &PlayballPlayerControl::BatterHitEvent));
  batanchoredPosition = {x, y};
  isSwing = true;
}

void PlayballPlayerControl::SetBatterMissSwing() {
  // No hit callback is handed over here, so this swing cannot launch the ball, but isSwing still
  // makes the pitch a strike.
  hPlayer->SetBatterMissSwing();
  isSwing = true;
}

void PlayballPlayerControl::BatterNoSwing() {
  // The end of a pitch is broadcast by a cue, which may come while no batter has been placed.
  if (hPlayer) hPlayer->SetNoBatting();
}

void PlayballPlayerControl::BallCatcherCatch() { cPlayer->SetCatcherCatch(); }

void PlayballPlayerControl::CatcherEndPlay() {
  TransformExtension::Clear(ballObj);
  cPlayer->HoldBall(ballObj, PlayerEntityControl::kLeftHand);
  Instantiate(PrefSoftBall::Instance->catcherDustPref, ballObj);
  // A swing makes a strike of any pitch; only a pitch that was let go is judged by where ballEnd
  // lies.
  PlayState::Instance->hitType = isSwing || CheckStrike() ? PitchResult::kStrike : PitchResult::kBall;
  FsmEntity::SendEvent("HIT");
}

bool PlayballPlayerControl::CheckStrike() const {
  const Vec3 leftTop = szLT->WorldPosition(), rightBottom = szRB->WorldPosition();
  return Rect{{leftTop.x, rightBottom.y}, {rightBottom.x, leftTop.y}}.Contains(Vec2(ballEnd->WorldPosition()));
}

int PlayballPlayerControl::GetTypeBallCatch() const {
  constexpr int kCells = 3;
  constexpr float kCellsOfBreak = 1.2f;
  const Vec3 end = ballEnd->WorldPosition();
  const float left = szLT->WorldPosition().x, bottom = szRB->WorldPosition().y;
  const float width = GetStrikeWidth() / kCells, height = GetStrikeHeight() / kCells;
  // The guess is moved by 1.2 cell widths the way the pitch breaks. With cells 0.2 wide and 0.3
  // high and a bottom at 0.5, a dropping pitch now at 1.2 is expected at 0.96, which is row 1; in
  // the middle column that makes cell 4. A pitch that does not break would stay in row 0. Points
  // outside the zone fall into the nearest outer row or column.
  const float expected = end.y + glm::sign(PitchKind::Of(ballType).direction.y) * kCellsOfBreak * width;
  const int row = expected > bottom + 2 * height ? 0 : expected > bottom + height ? 1 : 2;
  const int column = end.x < left + width ? 0 : end.x > left + 2 * width ? 2 : 1;
  return row * kCells + column;
}

void PlayballPlayerControl::BatterHitEvent() {
  // Returning here sends no event and leaves the ball and the play's flags as they were. The
  // distance between bat and ball counts only when the user's team bats.
  if (!ballObj || !Ball()->CheckHitBall()) return;
  if (PlayState::Instance->IsAttMyTeam() && !CheckBatNBall()) return;

  const Vec2 angles = LaunchAngles();
  // The upward angle is negated because a positive turn about x would tip the forward axis down.
  ballCatch->SetLocalEuler({-angles.x, angles.y, 0});
  // The kind of hit decides only the launch speed. The bases it is worth come out of the fielding
  // that follows.
  const Vec3 velocity = HitPow(GetTypeHitAndRun()) * ballCatch->Forward();
  const Vec3 landing = FindFinalPosition(ballObj->WorldPosition(), velocity, heightOffset, rangeOffset);
  ballFalls->SetWorldPosition({landing.x, homeDefAnchor->WorldPosition().y, landing.z});

  // Cleared before anyone moves: an isCatchBall left over from the last play would make
  // BallDownPlay ignore the bounces of this one.
  isFalls = isCatchBall = isMyBall = false;
  Ball()->HitBall(velocity);
  // Picks its fielder by ballFalls, so the landing point has to be set by now.
  BallUPDefPlay();
  hPlayer->SetRunnerIdle();
  hPlayer->MoveZeroBase(attPosAnchor.at(1));
  RunnerNextBase();
  // Stands until the fielding code overwrites it with the hit, out, foul or home run that the play
  // ends in.
  PlayState::Instance->hitType = PitchResult::kSingle;
  FsmEntity::SendEvent("HIT");
}

bool PlayballPlayerControl::CheckBatNBall() const {
  constexpr float kReach = 128;
  return glm::distance(ballanchoredPosition, batanchoredPosition) < kReach;
}

// A bat under the ball pops it up, one above it drives it low, and one beside it slices it towards the foul line.
Vec2 PlayballPlayerControl::LaunchAngles() const {
  constexpr int kLowest = 35, kBest = 45, kSteepest = 70, kWidest = 50, kScatter = 20;
  constexpr float kFullMiss = 88;
  if (!PlayState::Instance->IsAttMyTeam()) {
    const int vertical = Random::Range(kLowest, kSteepest);
    return Vec2(vertical, Random::Range(-kWidest, kWidest));
  }
  // A ball 88 canvas units above the bat leaves at the steepest 70 degrees, one 88 below at 35,
  // and a level one at 45. A ball 22 to the right of the bat goes 12.5 degrees towards first base
  // before the scatter of up to 20 is added, and the sum is kept within 50 either way.
  const Vec2 miss = (ballanchoredPosition - batanchoredPosition) / kFullMiss;
  return {Lerp(kBest, miss.y >= 0 ? kSteepest : kLowest, std::abs(miss.y)),
          Clamp<float>(miss.x * kWidest + Random::Range(-kScatter, kScatter), -kWidest, kWidest)};
}

float PlayballPlayerControl::HitPow(int running) {
  // Neighbouring ranges may overlap, so a speed of 17.5 can belong to a single or a double.
  // Whatever is not named here gets the weakest range.
  switch (running) {
    case AtBat::kDouble: return Random::Range(17.f, 21.f);
    case AtBat::kTriple: return Random::Range(20.f, 23.5f);
    case AtBat::kHomeRun: return Random::Range(23.5f, 28.f);
    default: return Random::Range(14.f, 18.f);
  }
}

Vec3 PlayballPlayerControl::FindFinalPosition(Vec3 startPosition, Vec3 velocity, float finalHeightOffset,
                                              float rangeOffset) {
  const float gravity = -Physics::kGravity.y;
  // Splits the flight at its highest point and adds the seconds up to it and down from it, so the
  // velocity must point upwards. With gravity 10, a start at height 1 and 10 upwards, the apex is
  // 6: 1 second up and about 1.1 down to height 0. A final height above the apex counts as 0
  // seconds down, as the max keeps the root from a negative number.
  const float apex = startPosition.y + velocity.y * velocity.y / (2 * gravity);
  const auto secondsBelowApex = [&](float height) { return std::sqrt(std::max(apex - height, 0.f) * 2 / gravity); };
  const float seconds = secondsBelowApex(startPosition.y) + secondsBelowApex(finalHeightOffset);
  const Vec3 landing = startPosition + Normalized(velocity) * rangeOffset + velocity * seconds;
  return {landing.x, finalHeightOffset, landing.z};
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
