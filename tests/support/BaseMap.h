#pragma once

#include <memory>
#include <string>

#include "engine/base/Handle.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
class MenuMatchBroadcast;
}

namespace test {

using Broadcast = VellPackage::Tycoon::Adoptor::SoftBall::MenuMatchBroadcast;

// What the broadcast's map has seen since it was watched.
struct BaseMapWatch {
  int lines = 0;     // Lines about a player.
  std::string last;  // The last of them, for the message of a check that fails.
};

// The name that a spot of the map shows (0 is home, 1 to 3 the bases, 4 the way off the field); "" where its piece is
// hidden.
std::string ShownOnMap(const Broadcast& screen, int spot);
// Whether the spot shows the player, on its own place, or is hidden when there is none.
bool MapShows(const Broadcast& screen, int spot, int playerUid);
// From now on, whenever a line about a player comes, expects the map to show the bases as the line before left them:
// the batter at home, each runner on his base and nobody on the way.
std::shared_ptr<const BaseMapWatch> WatchBaseMap(engine::Handle<Broadcast> screen);

}  // namespace test
