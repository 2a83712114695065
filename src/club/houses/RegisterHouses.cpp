/*
 * Registers the record and component types of the gift shop, the pool and the training house in a
 * single call.
 */
#include "club/houses/RegisterHouses.h"

#include "club/houses/GiftStands.h"
#include "club/houses/HouseGiftShopInfo.h"
#include "club/houses/PeopleManagerSwim.h"
#include "club/houses/TrainingMachManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The list is kept by hand: a type added to these houses needs its own line here.
void RegisterHouses() {
  Register<GiftItemVal>();
  Register<HouseGiftShopInfo>();
  Register<MarkerGiftStand>();
  Register<FieldActionGiftItemBuy>();
  Register<FieldActionPointGiftShopManager>();
  Register<PeopleManagerSwim>();
  Register<Training>();
  Register<TrainingMachine>();
  Register<HouseTrainingInfo>();
  Register<TrainingMachManager>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
