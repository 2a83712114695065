/*
 * Turns the tick of the day into a tint for a list of materials. Enabling converts the configured
 * hours to ticks and jumps to the current entry; after that, each update looks at the next entry
 * and starts a tween once its tick is reached. The return to the early entries comes from the
 * day-start event, not from OnUpdate. The blend is written to the materials themselves, so the
 * tint stays on them until ResetDayColor or another blend replaces it.
 */
#include "town/clock/DayMatControl.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "town/PrefTycoon.h"
#include "town/clock/TimeTick.h"
#include "town/clock/TimeTickControl.h"

namespace VellPackage::Tycoon {
namespace {

constexpr std::string_view kTinted = "_CenterColor";

}  // namespace

void DayMatControl::DayMat::Describe(TypeBuilder<DayMat>& type) {
  type.Fields<&DayMat::targetMat, &DayMat::originalColor>();
}

void DayMatControl::TimeToColor::Describe(TypeBuilder<TimeToColor>& type) {
  type.Fields<&TimeToColor::hour, &TimeToColor::targetColor>();
}

void DayMatControl::Describe(TypeBuilder<DayMatControl>& type) {
  using T = DayMatControl;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::dayMat, &T::timeToColor, &T::transitionDuration>();
  type.Methods<&T::ResetDayColor>();
}

void DayMatControl::DoOnEnable() {
  colorTranstion = 0;
  tickTable.clear();
  // Keeps the indices of timeToColor. At 4 ticks per hour, hour 6.5 becomes tick 26.
  for (const TimeToColor& entry : timeToColor)
    tickTable.push_back(FloorToInt(entry.hour * static_cast<float>(PrefTycoon::Instance->tickPerHour)));
  TimeTickControl::OnDayStart.AddListener(this, &DayMatControl::OnDayStart);
  OnDayStart();
}

void DayMatControl::DoOnDisable() { TimeTickControl::OnDayStart.RemoveListener(this, &DayMatControl::OnDayStart); }

void DayMatControl::OnUpdate(float, float, float, float) {
  // One entry is taken per update, so entries skipped by a jump in time are caught up in turn.
  const int next = currentColorIndex + 1;
  if (next < std::ssize(tickTable) && HasBegun(next)) TweenToColor(next, transitionDuration);
}

void DayMatControl::OnDayStart() {
  // Entry 0 also covers the time before its own hour. With entries at ticks 24, 48 and 72, tick 50
  // leaves index 1.
  int current = 0;
  for (int index = 0; index < std::ssize(tickTable); ++index) {
    if (HasBegun(index)) current = index;
  }
  TweenToColor(current, 0);
}

bool DayMatControl::HasBegun(int index) const { return TimeTick::GetTickOfDay(TimeTick::Tick()) >= tickTable[index]; }

void DayMatControl::TweenToColor(int index, float duration) {
  currentColorIndex = index;
  for (DayMat& entry : dayMat) {
    // Starting from the colour the material has now keeps a transition that interrupts another
    // from jumping.
    entry.fromColor = entry.targetMat->GetColor(kTinted);
    entry.targetColor = entry.originalColor * timeToColor.at(index).targetColor;
  }
  tween.Kill();
  tween = Tween::Progress(this, duration, [this](float progress) {
    colorTranstion = progress;
    LerpColor();
  });
  tween.SetEase(Ease::Linear);
}

void DayMatControl::LerpColor() {
  const float t = Clamp01(colorTranstion);
  for (const DayMat& entry : dayMat)
    entry.targetMat->SetColor(kTinted, entry.fromColor * (1 - t) + entry.targetColor * t);
}

void DayMatControl::ResetDayColor() {
  for (const DayMat& entry : dayMat) entry.targetMat->SetColor(kTinted, entry.originalColor);
}

}  // namespace VellPackage::Tycoon
