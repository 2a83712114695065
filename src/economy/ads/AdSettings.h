#pragma once

#include "core/settings/Pref.h"

namespace VellPackage {

// The game's ids at the advert service.
class AdmobState : public Pref<AdmobState> {
 public:
  static void Describe(TypeBuilder<AdmobState>& type);

  const std::string& GetAppID() const { return androidAppId; }
  const std::string& GetBannerID() const { return androidBannerId; }
  const std::string& GetInterstitialID() const { return androidInterstitialId; }
  const std::string& GetRewardVideoID() const { return androidRewardVideoId; }

  std::string androidAppId, iosAppId;
  std::string androidBannerId, iosBannerId;
  std::string androidInterstitialId, iosInterstitialId;
  std::string androidRewardVideoId, iosRewardVideoId;
};

// The game's id at the second provider of rewarded videos.
class AltAdsState : public Pref<AltAdsState> {
 public:
  static void Describe(TypeBuilder<AltAdsState>& type);

  const std::string& GetGameID() const { return androidGameId; }

  std::string androidGameId, iosGameId;
};

}  // namespace VellPackage
