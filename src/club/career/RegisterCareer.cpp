/*
 * Registers the club's tables, the records of a career and the running state with the reflection
 * system, and tells the store's purchase handler how to grant what nobody waits for.
 */
#include "club/SharedControlSB.h"
#include "club/career/GameCoreState.h"
#include "club/career/Purchases.h"
#include "club/career/UserData.h"
#include "club/career/saves/SaveSlotData.h"
#include "club/match/PlayState.h"
#include "club/state/MenuMedia.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "club/tables/Team.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterCareer() {
  Register<PrefSoftBall>();
  Register<Team>();
  Register<Stage>();
  Register<SharedControlSB>();

  Register<UserData>();
  Register<SaveSlotData>();
  Register<FieldSB>();
  Register<League>();
  Register<TeamVal>();
  Register<Player>();
  Register<PlayerStats>();
  Register<PlayerRecord>();
  Register<PlayerPositionType>();
  Register<HallOfFame>();
  Register<HallOfFame::Entity>();

  Register<GameCoreState>();
  Register<TycoonStateSB>();
  Register<PlayState>();
  Register<GameType>();
  Register<MessageType>();
  Register<MenuMedia>();

  // Only the function is handed over. It reads the price table and the store's products when a
  // purchase arrives, so neither has to exist yet at this point.
  PurchaseHandler::unclaimedGrant = &GrantUnclaimed;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
