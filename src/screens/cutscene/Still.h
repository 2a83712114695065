#pragma once

#include "core/Prelude.h"
#include "engine/base/Handle.h"

namespace engine {
class Node;
class TimelinePlayer;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Player;

// Stands a figure of the player on `anchor`, held in the pose that the timeline's third track has at that second.
void PoseStill(const Player& player, Handle<Node> anchor, TimelinePlayer& timeline, float seconds);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
