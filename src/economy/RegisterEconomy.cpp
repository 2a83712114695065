/*
 * Registers the economy's types in one call: amounts and rewards, missions, the tutorial step, the
 * store and the adverts.
 */
#include "economy/RegisterEconomy.h"

#include "economy/Mission.h"
#include "economy/TuaAddCredit.h"
#include "economy/ads/AdSettings.h"
#include "economy/ads/AdmobHandler.h"
#include "economy/ads/AdvertiseUpdatable.h"
#include "economy/store/InAppState.h"
#include "economy/store/PurchaseHandler.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterEconomy() {
  Register<Cost>();
  Register<Reward>();
  Register<RewardPack>();
  Register<MissionEntity>();
  // Mission describes static methods rather than data fields, as do AdmobHandler and RewardAds
  // below.
  Register<Mission>();
  Register<TuaAddCredit>();
  Register<InAppState>();
  Register<PurchaseHandler>();
  Register<AdmobState>();
  Register<AltAdsState>();
  Register<AdmobHandler>();
  Register<AdvertiseUpdatable>();
  Register<RewardAds>();
}

}  // namespace VellPackage
