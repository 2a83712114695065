/*
 * Keeps the running tweens and advances them in the frame's Tweens phase. Running owns their
 * states, while a Tween refers to its state weakly, and With lets a change through only while that
 * state is alive. AdvanceTweens steps the playing ones by Advance, which applies the shaped
 * progress through Show or finishes through Complete. A joined state leaves Running and belongs to
 * its sequence, whose Show drives it from the sequence's clock.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Fault.h"
#include "engine/scene/timing/Frame.h"
#include "engine/scene/timing/Time.h"
#include "engine/tween/Curve.h"

namespace engine {

struct TweenState {
  Handle<const Object> owner;
  std::function<void(float)> apply;  // Empty for a sequence.
  // Shared ownership, since a joined state is dropped from Running.
  std::vector<std::shared_ptr<TweenState>> members;
  std::function<float(float)> ease;
  Action onComplete;
  float duration = 0;
  float delay = 0;
  // Counts from the start of the delay.
  float elapsed = 0;
  float timeScale = 1;
  bool realTime = false;
  bool looping = false;
  bool playing = true;
  bool joined = false;
  bool ended = false;

  bool IsAlive() const { return !ended && owner; }
  float TotalTime() const { return delay + duration; }
  float Shape(float progress, bool easedAbove) const;
  void Show(float time, bool easedAbove);
  void Advance(float seconds);
  void Complete();
};

namespace {

constexpr Ease kDefaultEase = Ease::OutQuad;

std::vector<std::shared_ptr<TweenState>>& Running() {
  static std::vector<std::shared_ptr<TweenState>> running;
  return running;
}

// Tweens made by a callback during the pass begin with the next one.
void AdvanceTweens() {
  const size_t count = Running().size();
  for (size_t i = 0; i < count; ++i) {
    // A copy of the pointer, since a callback may add tweens and so move the vector's storage.
    const std::shared_ptr<TweenState> tween = Running()[i];
    if (!tween->IsAlive() || !tween->playing || tween->joined) continue;
    const float step = (tween->realTime ? Time::RealDelta() : Time::Delta()) * tween->timeScale;
    if (!Guarded("tween", [&] { tween->Advance(step); })) tween->ended = true;
  }
  // Erased only after the loop, so that no index shifts during it. Paused tweens stay.
  std::erase_if(Running(), [](const auto& tween) { return !tween->IsAlive() || tween->joined; });
}

}  // namespace

float TweenState::Shape(float progress, bool easedAbove) const {
  if (ease) return ease(Clamp01(progress));
  // Not clamped, so that a sequence's overshoot reaches its members.
  if (easedAbove || !apply) return progress;
  return ApplyEase(kDefaultEase, progress);
}

// `time` counts from the end of the delay.
void TweenState::Show(float time, bool easedAbove) {
  const float progress = Shape(duration > 0 ? time / duration : 1, easedAbove);
  if (apply) apply(progress);

  // A sequence's ease bends this clock: at a progress of 0.25, a sequence of 2 seconds shows its
  // members at 0.5.
  const float clock = progress * duration;
  // Goes by index and checks each time, since a callback may join another member or end this
  // tween.
  for (size_t i = 0; i < members.size() && IsAlive(); ++i) {
    TweenState& member = *members[i];
    // A member without a delay is shown even at a negative clock, which an ease such as InBack
    // gives.
    if (!member.IsAlive() || (member.delay > 0 && clock < member.delay)) continue;
    // A member as long as the sequence is left to the sequence's own Complete. In a loop none is
    // completed here, since each has to play again in the next round.
    if (!looping && member.TotalTime() < duration && clock >= member.TotalTime()) {
      member.Complete();
    } else {
      member.Show(clock - member.delay, easedAbove || ease);
    }
  }
}

void TweenState::Advance(float seconds) {
  elapsed += seconds;
  if (elapsed < delay) return;
  if (looping) {
    // Only the part after the delay repeats: with a delay of 1 and a duration of 2, 3.5 becomes
    // 1.5.
    if (duration > 0) elapsed = delay + Repeat(elapsed - delay, duration);
  } else if (elapsed >= TotalTime()) {
    Complete();
    return;
  }
  Show(elapsed - delay, false);
}

void TweenState::Complete() {
  // Set first, so that a callback calling Kill or Complete on this tween finds it ended and
  // changes nothing.
  ended = true;
  if (apply) apply(1);
  for (const std::shared_ptr<TweenState>& member : members) {
    if (member->IsAlive()) member->Complete();
  }
  // The owner is checked again, as the calls above may have destroyed it.
  if (onComplete && owner) onComplete();
}

Tween Tween::Start(Handle<const Object> owner) {
  Frame::On(Frame::Phase::Tweens).AddListener(&AdvanceTweens);
  Running().push_back(std::make_shared<TweenState>());
  Running().back()->owner = owner;
  Tween tween;
  tween.state_ = Running().back();
  return tween;
}

template <class Change>
Tween Tween::With(Change change) const {
  // A copy, since a callback may assign to the variable that this was called on.
  const Tween self = *this;
  if (const std::shared_ptr<TweenState> state = state_.lock(); state && state->IsAlive()) change(*state);
  return self;
}

Tween Tween::Progress(Handle<const Object> owner, float seconds, std::function<void(float)> apply) {
  return Start(owner).With([&](TweenState& state) {
    state.duration = seconds;
    state.apply = std::move(apply);
  });
}

Tween Tween::Integer(Handle<const Object> owner, int64_t from, int64_t to, float seconds,
                     std::function<void(int64_t)> set) {
  // Taken as doubles, because the difference of two int64_t values can overflow. At the end `to`
  // itself is set, since a double holds every integer exactly only up to 2^53.
  const double distance = static_cast<double>(to) - static_cast<double>(from);
  return Progress(owner, seconds, [=](float t) { set(t == 1 ? to : from + TruncateToLong(std::round(distance * t))); });
}

Tween Tween::Sequence(Handle<const Object> owner) { return Start(owner); }

Tween Tween::Join(Tween member) const {
  member.With([&](TweenState& joining) {
    joining.joined = true;
    With([&](TweenState& sequence) {
      sequence.members.push_back(member.state_.lock());
      // Measured once, on joining, so the member's delay has to be set before that to count here.
      sequence.duration = std::max(sequence.duration, joining.TotalTime());
    });
  });
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& state) { state.ease = [ease](float t) { return ApplyEase(ease, t); }; });
}

Tween Tween::SetEase(const Curve& curve) const {
  // A curve without keys would give 0 throughout, so the ease stays as it was.
  if (curve.keys.empty()) return *this;
  // The curve is copied into the ease, so the caller's may go away. With its last key at 10, a
  // progress of 0.5 reads it at 5.
  return With(
      [&](TweenState& state) { state.ease = [curve](float t) { return curve.Evaluate(t * curve.EndTime()); }; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetRealTime(bool realTime) const {
  return With([&](TweenState& state) { state.realTime = realTime; });
}

Tween Tween::SetTimeScale(float scale) const {
  return With([&](TweenState& state) { state.timeScale = scale; });
}

Tween Tween::SetLooping() const {
  return With([](TweenState& state) { state.looping = true; });
}

Tween Tween::OnComplete(Action callback) const {
  return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Play() const {
  return With([](TweenState& state) { state.playing = true; });
}

Tween Tween::Pause() const {
  return With([](TweenState& state) { state.playing = false; });
}

void Tween::Kill() const {
  // Only marks the state; the next pass removes it from Running.
  With([](TweenState& state) { state.ended = true; });
}

void Tween::Complete() const {
  With([](TweenState& state) { state.Complete(); });
}

bool Tween::IsAlive() const {
  const std::shared_ptr<TweenState> state = state_.lock();
  return state && state->IsAlive();
}

bool Tween::IsPlaying() const { return IsAlive() && state_.lock()->playing; }

}  // namespace engine
