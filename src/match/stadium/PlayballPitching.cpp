/*
 * Chooses, aims and releases a pitch for either side. The computer's kind and speed are drawn,
 * while the user's speed and break follow from the quality of the gauge; both end up in the same
 * fields, which the release reads. The aim is the position of ballZone, and the break is the
 * movement of its child ballEnd, so the two can be set apart. The kind has to be known before the
 * quality is set or the aim is corrected for the break.
 */
#include "club/SharedControlSB.h"
#include "club/match/PlayState.h"
#include "engine/base/numbers/Random.h"
#include "match/stadium/BallController.h"
#include "match/stadium/PitchKind.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "match/stadium/PlayerEntityControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

const Player& Pitcher() { return *PlayState::Instance->GetCurrentPitcher(); }

PlayerSpecialist DrawKind(const std::vector<PlayerSpecialist>& mastered) {
  // A pitcher who has mastered nothing gets a kind by its number, so the order of the
  // PlayerSpecialist values matters here.
  if (!mastered.empty()) return mastered[Random::Range(0, static_cast<int>(mastered.size()))];
  return static_cast<PlayerSpecialist>(
      Random::Range(static_cast<int>(PlayerSpecialist::P_fa), static_cast<int>(PlayerSpecialist::P_sc)));
}

}  // namespace

void PlayballPlayerControl::AutoBallSpeedNType() {
  const PitchKind& pitch = PitchKind::Of(DrawKind(Pitcher().stats->specs));
  // As a delta, 0 tells MoveBallPoint to draw the size of the break itself.
  changeValue = 0;
  ballType = pitch.kind;
  ballSpeed = pitch.computerSpeed.Draw();
}

void PlayballPlayerControl::AutoAlignBallPoint() {
  const float x = Random::Range(-GetStrikeWidth() / 2, GetStrikeWidth() / 2);
  const float y = Random::Range(-GetStrikeHeight() / 2, GetStrikeHeight() / 2);
  AlignBallPoint(x, y);
}

void PlayballPlayerControl::AlignBallPoint(float x, float y) {
  // A break still running from the last pitch would pull ballEnd away from the new aim point.
  breaking_.Kill();
  ballZone->SetLocalPosition({x, y, 0});
  ballEnd->SetLocalPosition(Vec3(0));
}

void PlayballPlayerControl::AlignChangeBallPoint(float x, float y) {
  // For P_cu with a break of 0.2 by a right-hander, a wanted end at (0, 0) puts the aim at about
  // (-0.07, 0.19), and the break then brings the ball back to (0, 0).
  const Vec2 aim = Vec2(x, y) - PitchKind::Of(ballType).Break(changeValue, Pitcher().stats->type);
  AlignBallPoint(aim.x, aim.y);
}

void PlayballPlayerControl::MoveBallPoint(float speed, PlayerSpecialist kind, float delta) {
  constexpr float kBreakingDistance = 10;
  const PitchKind& pitch = PitchKind::Of(kind);
  if (!pitch.Breaks()) return;
  const Vec2 end = pitch.Break(delta == 0 ? pitch.computerBreak.Draw() : delta, Pitcher().stats->type);
  // At speed 10 the break takes 1 second. It starts slowly: after half the time ballEnd has
  // covered a quarter of its way.
  breaking_ = Tween::LocalMove(ballEnd, Vec3(end, 0), kBreakingDistance / speed).SetEase(Ease::InQuad);
}

void PlayballPlayerControl::SetBallQuality(float quality) {
  const PitchKind& pitch = PitchKind::Of(ballType);
  ballSpeed = pitch.userSpeed.At(quality);
  changeValue = pitch.userBreak.At(quality);
  // A quality of 0 gets no bonus, because AutoSwing takes exactly 0 as a certain swing. For P_cu,
  // 0.8 becomes 0.9.
  ballQuality = quality == 0 ? 0 : quality + pitch.qualityBonus;
}

float PlayballPlayerControl::GetStrikeWidth() const {
  return std::abs(szLT->WorldPosition().x - szRB->WorldPosition().x);
}

float PlayballPlayerControl::GetStrikeHeight() const {
  return std::abs(szLT->WorldPosition().y - szRB->WorldPosition().y);
}

float PlayballPlayerControl::GetRoundBallEnd() const {
  const Vec3 centre = (szLT->WorldPosition() + szRB->WorldPosition()) / 2.f;
  // Divided by the width in each direction, so in a zone taller than wide a pitch at the top
  // counts as further out than one at the side.
  return Clamp01(glm::distance(centre, ballEnd->WorldPosition()) / GetStrikeWidth());
}

void PlayballPlayerControl::PitchingPlay() {
  DestroyBall();
  ballObj = CreateBall(*Pitcher().appearance);
  pPlayer->HoldBall(ballObj, PlayerEntityControl::kRightHand);
  // The ball stays in the hand until the figure calls back at the moment of release.
  pPlayer->SetPitching(Bind(this, &PlayballPlayerControl::PitchingBall));
}

void PlayballPlayerControl::PitchingBall() {
  constexpr Vec3 kAboveTheAim(0, 0.3f, 0);
  constexpr float kFlightDistance = 12, kSwingSeconds = 0.35f;
  ballObj->SetParent(nullptr);
  SharedControlSB::SetBallPointer(true);
  // A dropping pitch first heads 0.3 above the aim, which makes its fall longer. It still ends at
  // the same spot, since the break moves ballEnd to a fixed local position and not by an offset.
  if (PitchKind::Of(ballType).Drops()) ballEnd->SetLocalPosition(kAboveTheAim);
  Ball()->InitBall(ballEnd, ballSpeed, ballType, changeValue);
  // The computer's batter decides 0.35 seconds before the ball has covered 12 units: at speed 12
  // that is 0.65 seconds after the release.
  if (!PlayState::Instance->IsAttMyTeam())
    CallAfter(kFlightDistance / ballSpeed - kSwingSeconds, [this] { AutoSwing(); });
  // A swing left over from the last pitch would turn this one into a strike.
  isSwing = false;
  CreateBallTrail(*Pitcher().appearance);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
