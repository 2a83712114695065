/*
 * Checks the broadcast screen's map against the game's ground data. The listener that WatchBaseMap
 * adds runs on each broadcast message and compares the spots through MapShows, while the caller
 * and the listener hold the same watch and so see the same count.
 */
#include "tests/support/BaseMap.h"

#include <gtest/gtest.h>

#include "club/match/Ground.h"
#include "club/match/PlayState.h"
#include "club/roster/Player.h"
#include "engine/text/Label.h"
#include "match/broadcast/BroadcastManager.h"
#include "match/broadcast/BroadcastSlots.h"
#include "screens/broadcast/MenuMatchBroadcast.h"

namespace test {

using namespace engine;
using namespace VellPackage::Tycoon::Adoptor::SoftBall;

std::string ShownOnMap(const Broadcast& screen, int spot) {
  const BroadcastPlayerSlot& piece = *screen.batterBase.at(spot);
  return piece.GetNode()->IsActive() ? piece.pieceName->Text() : "";
}

bool MapShows(const Broadcast& screen, int spot, int playerUid) {
  const Ref<Player> player = PlayState::Instance->GetPlayerFromUID(playerUid);
  const BroadcastPlayerSlot& piece = *screen.batterBase.at(spot);
  // With no player the expected name is "", which is what a hidden piece answers, and its position
  // is not compared.
  return ShownOnMap(screen, spot) == (player ? player->uName() : "") &&
         (!player || piece.GetNode()->LocalPosition() == piece.basicBase->LocalPosition());
}

std::shared_ptr<const BaseMapWatch> WatchBaseMap(engine::Handle<Broadcast> screen) {
  const auto watch = std::make_shared<BaseMapWatch>();
  BroadcastManager::Instance->onBroadcastEvent.AddListener(nullptr, [screen, watch](const BroadcastMsg& line) {
    // A message without a player is neither counted nor checked, and leaves the last line as it
    // was.
    if (line.playerUID == 0) return;
    ++watch->lines;
    const Ground& ground = *PlayState::Instance->groundData;
    EXPECT_TRUE(MapShows(*screen, 0, ground.batterBoxPlayerUID)) << watch->last;
    for (int base = 1; base <= 3; ++base) {
      EXPECT_TRUE(MapShows(*screen, base, ground.baseRunnerPlayerUID[base - 1])) << watch->last;
    }
    EXPECT_FALSE(screen->batterBase[4]->GetNode()->IsActive()) << watch->last;
    // Stored after the checks, so a failure names the line whose result the map should still show.
    watch->last = line.msg;
  });
  return watch;
}

}  // namespace test
