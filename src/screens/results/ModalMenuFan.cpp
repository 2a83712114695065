/*
 * Counts likes and dislikes up side by side while a marker leans to the side that leads, then
 * swaps the marker for the message and the close button. Init starts the race; the tweens of Count
 * feed ShowCounts, which sets the target that Update follows. ShowResult ends it when both counts
 * are done, or on a back event.
 */
#include "screens/results/ModalMenuFan.h"

#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "engine/text/Label.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr float kPauseSeconds = 0.5f;  // Before the race, and after it.

}  // namespace

void ModalMenuFan::Describe(TypeBuilder<ModalMenuFan>& type) {
  using T = ModalMenuFan;
  type.Base<MenuOf>();
  type.Fields<&T::matchAnchor, &T::likeText, &T::dislikeText, &T::closeBtn, &T::msgObject, &T::likeEaseCurve,
              &T::dislikeEaseCurve>();
}

void ModalMenuFan::Init(const ModalContents& modalContents) {
  TextModal::Init(modalContents);
  // Contents other than a glm::ivec2 throw std::bad_any_cast.
  const auto counts = std::any_cast<glm::ivec2>(modalContents.contents);
  likeNum = counts.x;
  dislikeNum = counts.y;
  StartRace();
}

void ModalMenuFan::OnBackEvent() {
  if (!seq.IsPlaying()) return TextModal::OnBackEvent();
  seq.Complete();
  ShowResult(true);
}

void ModalMenuFan::Update() {
  constexpr float kFollowRate = 5;
  const Vec2 place = matchAnchor->AnchoredPosition();
  // Covers part of the way each frame: at 0.02 s it is 5 * 0.02, a tenth.
  lerpX = Lerp(place.x, lerpX, kFollowRate * Time::Delta());
  matchAnchor->SetAnchoredPosition({lerpX, place.y});
}

void ModalMenuFan::StartRace() {
  // A call left over from an earlier race could otherwise show the result during this one.
  seq.Kill();
  CancelDelayedCalls();
  currentLikeNum = currentDislikeNum = completeCount = 0;
  matchAnchor->SetAnchoredPosition({0, matchAnchor->AnchoredPosition().y});
  ShowCounts();
  ShowResult(false);
  seq = Tween::Sequence(this)
            .Join(Count(currentLikeNum, likeNum, likeEaseCurve))
            .Join(Count(currentDislikeNum, dislikeNum, dislikeEaseCurve))
            .SetEase(Ease::Linear)
            .SetDelay(kPauseSeconds);
}

Tween ModalMenuFan::Count(int& current, int target, const Curve& ease) {
  constexpr float kFansPerSecond = 1000;
  const auto step = [this, &current](int64_t value) {
    current = static_cast<int>(value);
    ShowCounts();
  };
  // 2000 fans take 2 s, so the smaller count ends first. The step keeps a reference to current,
  // which must therefore outlive the tween, as the members do.
  return Tween::Integer(this, 0, target, target / kFansPerSecond, step)
      .SetEase(ease)
      .OnComplete(Bind(this, &ModalMenuFan::OnCountComplete));
}

void ModalMenuFan::ShowCounts() {
  constexpr float kFansPerUnit = 5, kReach = 200;
  likeText->SetText(FormatNumber(currentLikeNum, "n0"));
  dislikeText->SetText(FormatNumber(currentDislikeNum, "n0"));
  // 600 likes against 100 dislikes give 100; from a lead of 1000 on it stays at 200.
  lerpX = Clamp((currentLikeNum - currentDislikeNum) / kFansPerUnit, -kReach, kReach);
}

void ModalMenuFan::OnCountComplete() {
  constexpr float kHurry = 5;
  if (++completeCount == 1) {
    // One side is done, so the rest of the other runs five times as fast.
    seq.SetTimeScale(kHurry);
  } else {
    CallAfter(kPauseSeconds, [this] { ShowResult(true); });
  }
}

void ModalMenuFan::ShowResult(bool isShown) {
  msgObject->SetActive(isShown);
  closeBtn->SetActive(isShown);
  matchAnchor->SetActive(!isShown);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
