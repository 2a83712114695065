/*
 * Describes the id fields of both advert providers for the reflection system, on top of what
 * PrefBase describes, with an Android and an iOS field for each id.
 */
#include "economy/ads/AdSettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void AdmobState::Describe(TypeBuilder<AdmobState>& type) {
  using T = AdmobState;
  type.Base<PrefBase>();
  type.Fields<&T::androidAppId, &T::iosAppId, &T::androidBannerId, &T::iosBannerId>();
  type.Fields<&T::androidInterstitialId, &T::iosInterstitialId, &T::androidRewardVideoId, &T::iosRewardVideoId>();
}

void AltAdsState::Describe(TypeBuilder<AltAdsState>& type) {
  type.Base<PrefBase>();
  type.Fields<&AltAdsState::androidGameId, &AltAdsState::iosGameId>();
}

}  // namespace VellPackage
