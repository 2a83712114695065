/*
 * Builds a dressed figure and freezes it in one pose of a timeline.
 */
#include "screens/cutscene/Still.h"

#include "club/roster/Player.h"
#include "core/utility/TransformExtension.h"
#include "engine/animation/timeline/TimelinePlayer.h"
#include "people/figures/PlayerEntityOutfit.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void PoseStill(const Player& player, Handle<Node> anchor, TimelinePlayer& timeline, float seconds) {
  // Tracks count from 0, so 2 is the third.
  constexpr int kFigureTrack = 2;
  const Handle<Node> figure = TransformExtension::FillObject(anchor, PrefTycoon::Instance->maleTimelinePrefab);
  figure->SetActive(true);
  const Handle<PlayerEntityOutfit> outfit = figure->GetComponent<PlayerEntityOutfit>();
  outfit->Init(player.appearance, 0);
  outfit->UpdateModel(PlayerEntityOutfit::kOwnClothes);
  outfit->ChangeLayerMask("UI");
  timeline.Bind(kFigureTrack, figure);
  timeline.time = seconds;
  // Applies the pose at once without playing. It has to follow the binding and the time, since it
  // uses both.
  timeline.Evaluate();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
