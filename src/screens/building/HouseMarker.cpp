/*
 * Shows the badge over a house on the field, and the effects and coins that float up from it.
 * UIFieldSlotHouse looks its house up by houseUID when enabled, hands it to the three badge
 * components, and listens to TycoonStateAD until it is disabled. The current badge type picks
 * which badge shows, while raised effects and coins each drive a mark and a tween of their own.
 * The side bonus and main kind are written when a badge is initialised, whereas the head counts
 * are polled at an interval.
 */
#include "screens/building/HouseMarker.h"

#include "core/utility/NumberExtensions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"
#include "engine/text/Label.h"
#include "engine/widgets/canvas/Canvas.h"
#include "town/field/Field.h"

namespace VellPackage::Tycoon {
namespace {

using Adoptor::HouseBadgeType;
using Adoptor::TycoonStateAD;

// The format has a part each for positive, negative and zero: 12 gives "+12", -3 gives "-3" and 0
// gives "0". The caller decides through `counts` whether the number is black or grey, as the
// callers treat negatives differently.
void ShowBonus(Label& label, float bonus, bool counts) {
  constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
  label.SetText(FormatNumber(bonus, "+#;-#;0"));
  label.SetColor(counts ? Color::Black() : kGrey);
}

std::string HeadCount(const std::vector<int>& people) {
  return Format("<sprite=\"points\" name=man2>{0}", people.size());
}

}  // namespace

void UINewPosInfoSlot::Describe(TypeBuilder<UINewPosInfoSlot>& type) {
  type.Base<Component>();
  type.Field<&UINewPosInfoSlot::bonusText>();
}

// A negative bonus is black here, since it too would change the house; only 0 is grey. The badge
// below greys negatives as well.
void UINewPosInfoSlot::Init(int sideEffect) { ShowBonus(*bonusText, sideEffect, sideEffect != 0); }

void UIHouseBadgeSideEffect::Describe(TypeBuilder<UIHouseBadgeSideEffect>& type) {
  type.Base<Component>();
  type.Field<&UIHouseBadgeSideEffect::effectText>();
}

void UIHouseBadgeSideEffect::Init(Ref<HouseVal> house) {
  // The house must be stored first, because UpdateUI dereferences it.
  _houseVal = std::move(house);
  UpdateUI();
}

void UIHouseBadgeSideEffect::UpdateUI() {
  ShowBonus(*effectText, _houseVal->sideBonueEffect, _houseVal->sideBonueEffect > 0);
}

void UIHouseBadgeType::Describe(TypeBuilder<UIHouseBadgeType>& type) {
  type.Base<Component>();
  type.Field<&UIHouseBadgeType::typeText>();
}

void UIHouseBadgeType::Init(const Ref<HouseVal>& house) {
  typeText->SetText(EffectOption::ToEmoticon(house->Const()->MainOptionType()));
}

void UIHouseBadgePlayerCount::Describe(TypeBuilder<UIHouseBadgePlayerCount>& type) {
  using T = UIHouseBadgePlayerCount;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::countText, &T::peopleText, &T::updateInterval>();
}

void UIHouseBadgePlayerCount::Init(Ref<HouseVal> house) {
  _houseVal = std::move(house);
  // OnUpdate moves this on by one interval per refresh, so starting from 0 would cost a refresh on
  // frame after frame until it caught up with the clock.
  nextUpdateTime = Time::Now();
  countText->SetText("");
  peopleText->SetText("");
}

void UIHouseBadgePlayerCount::OnUpdate(float, float, float currentTime, float) {
  if (currentTime <= nextUpdateTime) return;
  // Stepping from the due time, not from the current one, keeps the rhythm steady: due at 10 with
  // an interval of 1, a frame at 10.02 makes the next one due at 11, not 11.02. After a long
  // stall, successive frames refresh once each until the schedule has caught up.
  nextUpdateTime += updateInterval;
  countText->SetText(_houseVal ? HeadCount(_houseVal->playerInHouse) : "");
  peopleText->SetText(_houseVal ? HeadCount(_houseVal->peopleInHouse) : "");
}

void UIFieldSlotHouse::Describe(TypeBuilder<UIFieldSlotHouse>& type) {
  using T = UIFieldSlotHouse;
  type.Base<Component>();
  type.Fields<&T::effectMark, &T::effectMark2, &T::effectText, &T::effectText2, &T::effectMarkStartY,
              &T::effectMarkEndY, &T::badgeState, &T::badgeSideEffect, &T::badgeType, &T::badgePlayerCount>();
}

void UIFieldSlotHouse::OnEnabled() {
  // A float-up left from before the marker was disabled must not go on, so both tweens are killed
  // and both marks hidden before anything else, even when the house is gone.
  markTween.Kill();
  markTween2.Kill();
  OnMarkAnimEnd();
  OnMarkAnimEnd2();
  houseVal = Field::Instance->GetHouseVal(houseUID);
  // The marker of a house that is gone lives until the overlay has rebuilt its markers.
  if (!houseVal) return;
  TycoonStateAD::OnHouseEffectRaised.AddListener(this, &UIFieldSlotHouse::EffectRaised);
  TycoonStateAD::OnHouseGetCoinRaised.AddListener(this, &UIFieldSlotHouse::EffectGetCoinRaised);
  TycoonStateAD::OnCurrentHouseBadgeTypeChange.AddListener(this, &UIFieldSlotHouse::UpdateBadgeType);
  // The listener above is for later changes, so the type in force now is applied by hand.
  UpdateBadgeType(TycoonStateAD::CurrentHouseBadgeType());
  badgeSideEffect->Init(houseVal);
  badgeType->Init(houseVal);
  badgePlayerCount->Init(houseVal);
}

void UIFieldSlotHouse::OnDisabled() {
  TycoonStateAD::OnHouseEffectRaised.RemoveListenersOf(this);
  TycoonStateAD::OnHouseGetCoinRaised.RemoveListenersOf(this);
  TycoonStateAD::OnCurrentHouseBadgeTypeChange.RemoveListenersOf(this);
}

// The numbers are positions in badgeState, so the order of its tabs must match: side bonus, main
// kind, head count. None passes -1 in place of a position.
void UIFieldSlotHouse::UpdateBadgeType(HouseBadgeType type) {
  switch (type) {
    case HouseBadgeType::None: return badgeState->Select(-1);
    case HouseBadgeType::SideBonus: return badgeState->Select(0);
    case HouseBadgeType::MainOptionType: return badgeState->Select(1);
    case HouseBadgeType::PlayerCount: return badgeState->Select(2);
  }
}

void UIFieldSlotHouse::EffectRaised(Ref<HouseVal> val, EffectOptionTable table) {
  constexpr float kWidthPerLetter = 15, kPadding = 55;
  // The event carries the house it is about, and a marker reacts only to its own.
  if (val != houseVal) return;
  const auto write = [&](int style) { return table.ToString(style, " ", EffectOption::kOwnMagnitude, 1); };
  const std::string text = write(EffectOption::kIconUp);
  // Nothing to show leaves a float-up that is already running untouched.
  if (text.empty()) return;
  effectText->SetText(text);
  // The width comes from the kStarsUp form of the same effects, not from the text shown. Code
  // points are counted, so a multi-byte character is one letter: 6 of them give 6 * 15 + 55 = 145.
  const float width = CodePointCount(write(EffectOption::kStarsUp)) * kWidthPerLetter + kPadding;
  effectMark->SetSize({width, effectMark->Size().y});
  markTween.Kill();
  markTween = FloatUp(effectMark).OnComplete(Bind(this, &UIFieldSlotHouse::OnMarkAnimEnd));
}

void UIFieldSlotHouse::EffectGetCoinRaised(Ref<HouseVal> val, int coin) {
  if (val != houseVal) return;
  effectText2->SetText(Format("<sprite=\"points\" name=coins>+{0}", IntExtension::ToFormatted(coin)));
  // A new payment restarts the mark with its own amount; it is not added to the one still
  // floating. The effect mark has another tween and is not disturbed.
  markTween2.Kill();
  markTween2 = FloatUp(effectMark2).OnComplete(Bind(this, &UIFieldSlotHouse::OnMarkAnimEnd2));
}

Tween UIFieldSlotHouse::FloatUp(Handle<Node> mark) {
  constexpr float kSeconds = 1;
  const Handle<CanvasGroup> group = mark->GetComponent<CanvasGroup>();
  // An earlier run may have left the mark faded and raised, so opacity and position are reset
  // before the new tween starts.
  group->alpha = 1;
  mark->SetActive(true);
  mark->SetLocalPosition({0, effectMarkStartY, 0});
  return Tween::Sequence(this)
      .Join(Tween::LocalMoveY(mark, effectMarkEndY, kSeconds))
      .Join(Tween::Progress(group, kSeconds, [group](float t) { group->alpha = 1 - t; }).SetEase(Ease::InExpo));
}

}  // namespace VellPackage::Tycoon
