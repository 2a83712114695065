/*
 * Runs the two gauges with which the user can pitch. In PittingPointerControl a drag places the
 * pointer, its release starts a repeating gauge, and a touch or the last pass ends it; after a
 * delay the aim and quality go to PlayballPlayerControl and NEXT is sent. PitchingGaugeControl
 * instead runs its bar up and back once and sends NEXT when it finishes. Both share the bar, the
 * marks and the accuracy value of GaugeControl.
 */
#include "match/controls/PitchingControls.h"

#include "club/match/PlayState.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "match/controls/ZoneMarkers.h"
#include "match/stadium/PitchKind.h"
#include "match/stadium/PlayballPlayerControl.h"
#include "ui/motion/ColorUpdatables.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void GaugeControl::Describe(TypeBuilder<GaugeControl>& type) {
  using T = GaugeControl;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::gauge, &T::accMark, &T::gaugeFrom, &T::gaugeTo, &T::markerOffset, &T::speed>();
}

void GaugeControl::SetGauge(float value) {
  currentGauge = value;
  SetScaleX(gauge, value);
}

void GaugeControl::ShowMark(Handle<Node> mark, float value) const {
  // The value is a share of the way between the two ends: 0.25 puts the mark a quarter of the way
  // from gaugeFrom to gaugeTo, plus the offset.
  mark->SetLocalPosition(Lerp(gaugeFrom, gaugeTo, value) + markerOffset);
  mark->SetActive(true);
}

void GaugeControl::StopAccuracyAt(float value) {
  accuracyValue = value;
  ShowMark(accMark, value);
  Audio::PlayOneShot("impact");
}

void PittingPointerControl::Describe(TypeBuilder<PittingPointerControl>& type) {
  using T = PittingPointerControl;
  type.Base<GaugeControl>();
  type.Fields<&T::tipObj, &T::pointer, &T::basePointer, &T::strikeZone, &T::gaugeObj, &T::accRange,
              &T::accEffectMark>();
  type.Field<&T::accuracyMin>().Size(kLevelCount);
  type.Field<&T::accuracyMax>().Size(kLevelCount);
}

void PittingPointerControl::DoOnEnable() {
  GaugeControl::DoOnEnable();
  state = State::Point;
  isDrag = isThrowing_ = false;
  // Must come before the pointer is placed, since it works out centerStrikeZone.
  SetStrikeZone();
  pointer->SetAnchoredPosition(centerStrikeZone);
  tipObj->SetActive(true);
  gaugeObj->SetActive(false);
  SetGauge(0);
  AlignChangeBallPointer();
}

void PittingPointerControl::DoOnDisable() {
  GaugeControl::DoOnDisable();
  // Drops a throw that is still waiting, so that a disabled control sends no NEXT.
  CancelDelayedCalls();
}

// From the pitcher's side, the batter's top left corner is the top right one.
void PittingPointerControl::SetStrikeZone() {
  const Vec2 topRight = ZoneMarker::CanvasPosition(PlayballPlayerControl::Instance->szLT);
  const Vec2 bottomLeft = ZoneMarker::CanvasPosition(PlayballPlayerControl::Instance->szRB);
  // The pointer may leave the zone by 25 units at the sides and the top, but by only 15 at the
  // bottom, which allows pitches that miss.
  maxZone = topRight + Vec2(25, 25);
  minZone = bottomLeft - Vec2(25, 15);
  centerStrikeZone = (topRight + bottomLeft) / 2.f;
}

void PittingPointerControl::AlignChangeBallPointer() {
  const PlayerSpecialist kind = PlayballPlayerControl::Instance->ballType;
  const float length = PitchKind::Of(kind).previewLength;
  // Spreads the preview evenly, starting at the full length: four nodes get 1, 0.8, 0.6 and 0.4 of
  // it. Dividing by one more than their number keeps the last from reaching 0.
  for (size_t i = 0; i < basePointer.size(); ++i) {
    basePointer[i]->SetAnchoredPosition(CalcChangeBall(kind, length - length / (basePointer.size() + 1) * i));
  }
}

Vec2 PittingPointerControl::CalcChangeBall(PlayerSpecialist ballType, float pow) {
  return -PitchKind::Of(ballType).Break(pow);
}

void PittingPointerControl::OnUpdate(float deltaTime, float, float, float) {
  if (isDrag) FollowDrag();
  if (state == State::Accuracy) FillGauge(deltaTime);
}

void PittingPointerControl::OnTouchBegin(Vec2 position) {
  if (state == State::Point) {
    isDrag = true;
    startPos = dragPos = position;
    pStartPos = pointer->AnchoredPosition();
    tipObj->SetActive(false);
  } else if (state == State::Accuracy) {
    state = State::End;
    StopAccuracyAt(currentGauge);
  }
}

// Letting go of the button that chose the pitch is a touch's end too, but no drag's.
void PittingPointerControl::OnTouchEnd() {
  // The end of a drag returns here, so the touch that aims cannot also throw. The throw comes when
  // the touch that stopped the gauge is lifted.
  if (std::exchange(isDrag, false)) return StartGauge();
  if (state != State::End) return;
  AdvanceTutorial("tutoMatchDef.mDefAcc");
  ThrowSoon();
}

void PittingPointerControl::FollowDrag() {
  // Measured from the drag's start and clamped on each axis, so the pointer slides along an edge
  // while the finger is beyond it.
  pointer->SetAnchoredPosition(glm::clamp(pStartPos + dragPos - startPos, minZone, maxZone));
}

void PittingPointerControl::StartGauge() {
  state = State::Accuracy;
  accuracyLev = 0;
  tipObj->SetActive(true);
  gaugeObj->SetActive(true);
  accMark->SetActive(false);
  SetScaleX(accRange, 1);
  AdvanceTutorial("tutoMatchDef.mDefZone");
}

// Each full pass starts the bar again from 0 and costs a level. The range shrinks to 0.8 after the
// first pass, then 0.6, 0.4 and 0.2; the fifth pass leaves nothing, and the pitch goes out with an
// accuracy of 0.
void PittingPointerControl::FillGauge(float seconds) {
  const float filled = currentGauge + speed * seconds;
  if (filled < 1) return SetGauge(filled);
  SetGauge(0);
  SetScaleX(accRange, 1 - static_cast<float>(++accuracyLev) / kLevelCount);
  accEffectMark->DoOnEnable();
  if (accuracyLev < kLevelCount) return;
  state = State::End;
  StopAccuracyAt(0);
  // A lost pitch ends the pitching lesson too: its hint would otherwise stay up until the next pitch.
  AdvanceTutorial("tutoMatchDef.mDefAcc");
  ThrowSoon();
}

void PittingPointerControl::ThrowSoon() {
  constexpr float kSecondsToSeeTheMark = 1;
  // Once the gauge has run out, lifting a finger gets here a second time. The flag keeps it to one
  // throw until the control is enabled again.
  if (!std::exchange(isThrowing_, true)) CallAfter(kSecondsToSeeTheMark, [this] { NextEvent(); });
}

float PittingPointerControl::GetAccuracyQuality() const {
  // After the last pass the level equals kLevelCount, which is no valid index into the windows.
  if (accuracyLev >= kLevelCount) return 0;
  const float low = accuracyMin.at(accuracyLev), high = accuracyMax.at(accuracyLev);
  if (accuracyValue <= low || accuracyValue >= high) return 0;
  // Falls evenly from the middle to the edges: in a window from 0.6 to 0.8, a value of 0.75 is
  // 0.05 off the middle, half of the half width, and gives 0.5.
  return 1 - std::abs(accuracyValue - (low + high) / 2) / ((high - low) / 2);
}

void PittingPointerControl::ConversionBallPoint() {
  PlayballPlayerControl& field = *PlayballPlayerControl::Instance;
  field.SetBallQuality(GetAccuracyQuality());
  const Vec2 offset = pointer->AnchoredPosition() - PlayState::Instance->szCenter;
  // Scales canvas units to the field's zone and mirrors x, because the pitcher sees the zone from
  // the other side. If the zone is 200 wide on the canvas and 2 on the field, 50 to the right
  // becomes -0.5. The strikeZone widget must have been enabled before, as its measured size is the
  // divisor.
  field.AlignChangeBallPoint(-offset.x * field.GetStrikeWidth() / strikeZone->strikeWidth,
                             offset.y * field.GetStrikeHeight() / strikeZone->strikeHeight);
}

void PittingPointerControl::NextEvent() {
  // Comes before the event, so that whatever answers NEXT finds the aim and quality set.
  ConversionBallPoint();
  FsmEntity::SendEvent("NEXT");
}

void PitchingGaugeControl::Describe(TypeBuilder<PitchingGaugeControl>& type) {
  using T = PitchingGaugeControl;
  type.Base<GaugeControl>();
  type.Fields<&T::powMark, &T::accuracyMin, &T::accuracyMax, &T::powerMin, &T::powerMax>();
  type.OptionalFields<&T::topOjb, &T::target>();
}

void PitchingGaugeControl::DoOnEnable() {
  GaugeControl::DoOnEnable();
  state = GaugeState::Ready;
  isLeftDir = false;
  SetGauge(0);
  accMark->SetActive(false);
  powMark->SetActive(false);
}

void PitchingGaugeControl::OnUpdate(float deltaTime, float, float, float) {
  if (state != GaugeState::Power && state != GaugeState::Accuracy) return;
  // The clamp makes the bar land on exactly 0 or 1, which the comparison below relies on.
  SetGauge(Clamp01(currentGauge + (isLeftDir ? -speed : speed) * deltaTime));
  if (currentGauge != (isLeftDir ? 0 : 1)) return;
  isLeftDir = !isLeftDir;
  // The direction has just been flipped, so rightwards here means that the bar is back at 0. The
  // round then ends even if the user never set the power or accuracy.
  if (!isLeftDir) Finish();
}

void PitchingGaugeControl::OnTouchBegin(Vec2) {
  switch (state) {
    case GaugeState::Ready:
      state = GaugeState::Power;
      powerValue = accuracyValue = 0;
      break;
    case GaugeState::Power:
      state = GaugeState::Accuracy;
      powerValue = currentGauge;
      // The bar turns back from wherever the power was set, without first reaching the full end.
      isLeftDir = true;
      ShowMark(powMark, powerValue);
      Audio::PlayOneShot("notice");
      break;
    case GaugeState::Accuracy: StopAccuracyAt(currentGauge); [[fallthrough]];
    case GaugeState::End: Finish();
  }
}

void PitchingGaugeControl::Finish() {
  constexpr float kUsualDivision = 7;
  state = GaugeState::End;
  FsmEntity::SendEvent("NEXT");
  // Gives a value between 6 and 8.
  PlayballPlayerControl::Instance->division = kUsualDivision + Random::Range(-1.f, 1.f);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
