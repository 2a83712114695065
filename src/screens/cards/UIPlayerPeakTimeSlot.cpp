/*
 * Draws a player's career as a line with the elapsed part filled and a marker at today. UpdataUI
 * turns ticks into points of a unit square, sets the two texts, and then hands the points to
 * DrawLine and FillUpTo. Init must come first, since the player is read without a check.
 */
#include "screens/cards/UIPlayerPeakTimeSlot.h"

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/layout/Layout.h"
#include "ui/widgets/shapes/UILineImg.h"
#include "ui/widgets/shapes/UIPolygon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The graph lies in the unit square about the origin.
constexpr Vec2 kStart{-0.5f, -0.5f};
constexpr Vec2 kEnd{0.5f, -0.5f};

Vec2 Below(Vec2 point) { return {point.x, kStart.y}; }

}  // namespace

void UIPlayerPeakTimeSlot::Describe(TypeBuilder<UIPlayerPeakTimeSlot>& type) {
  using T = UIPlayerPeakTimeSlot;
  type.Base<Component>();
  type.Fields<&T::lineImg, &T::polyImg, &T::polyTarget, &T::currentPos, &T::stateString, &T::totalTimeString>();
}

void UIPlayerPeakTimeSlot::Init(Ref<Player> player) {
  _player = std::move(player);
  UpdataUI();
}

void UIPlayerPeakTimeSlot::UpdataUI() {
  const PlayerStats& stats = *_player->stats;
  // A start tick of 0 counts as no time played, which puts the marker at the left end.
  const int elapsed = _player->playStartTick == 0 ? 0 : UserData::Instance->timeTick.Value() - _player->playStartTick;
  const float x = Clamp01(static_cast<float>(elapsed) / stats.retireTick);
  const float p = static_cast<float>(stats.peakTick) / stats.retireTick;
  const bool isRising = elapsed < stats.peakTick;
  const Vec2 peak = kStart + Vec2(p, 1);
  // With a peak at 40 of 100 ticks, p is 0.4. Tick 20 gives x = 0.2 and height 0.2 / 0.4 = 0.5;
  // tick 70 gives 1 - (0.7 - 0.4) / 0.6 = 0.5 on the way down.
  const Vec2 today = kStart + Vec2(x, isRising ? x / p : 1 - InverseLerp(p, 1, x));

  stateString->SetText(_player->GetPeakStateString());
  totalTimeString->SetText(SharedControlSB::GetAvailablePlayTimeString(_player));
  // Must precede DrawLine, which scales the marker's position by the anchor's size.
  Layout::Flush();
  DrawLine(peak, today);
  FillUpTo(peak, today, isRising);
}

// Redrawing the line removes all of its anchor's children.
void UIPlayerPeakTimeSlot::DrawLine(Vec2 peak, Vec2 today) {
  // The marker waits under this node during the redraw, or it would be removed with the anchor's
  // other children.
  currentPos->SetParent(GetNode(), false);
  lineImg->points = {kStart, peak, kEnd};
  lineImg->UpdateUI();
  currentPos->SetParent(lineImg->anchor, false);
  currentPos->SetAnchoredPosition(today * lineImg->anchor->Size());
}

void UIPlayerPeakTimeSlot::FillUpTo(Vec2 peak, Vec2 today, bool isRising) {
  const Vec2 top = isRising ? today : peak;
  polyImg->poly.assign(1, UIPolygon::Polygon(kStart, top, Below(top), polyTarget));
  if (!isRising) polyImg->poly.emplace_back(Below(peak), peak, today, Below(today), polyTarget);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
