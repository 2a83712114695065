#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/numbers/Math.h"
#include "engine/services/Service.h"

namespace engine {

struct AdRequest {
  std::vector<std::string> keywords;
};

struct AdReward {
  int amount = 0;
  std::string type;
};

// An interstitial or a rewarded video. Its events come on later frames, and possibly more than once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual void Load(const AdRequest& request, const std::string& unitId) = 0;
  // From the end of a load until the advert is closed.
  virtual bool IsLoaded() const = 0;
  // Does nothing unless it is loaded and not showing yet.
  virtual void Show() = 0;

  Event<> onLoaded, onOpening, onClosed, onLeavingApplication;
  Event<std::string> onFailedToLoad;
  // Videos only. The reward comes before the close.
  Event<> onStarted;
  Event<AdReward> onRewarded;
};

// A strip at the top of the screen, which shows once it is loaded.
class BannerAd {
 public:
  virtual ~BannerAd() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual void SetVisible(bool visible) = 0;
};

// Shows adverts. The local one shows placeholders.
class Adverts : public Service<Adverts> {
 public:
  static std::unique_ptr<Adverts> MakeLocal();

  // No advert loads before this.
  virtual void Initialize(const std::string& appId) = 0;
  // There is only one.
  virtual FullScreenAd& RewardedVideo() = 0;
  virtual Ref<FullScreenAd> MakeInterstitial() = 0;
  virtual Ref<BannerAd> MakeBanner(const std::string& unitId, Vec2 size) = 0;
};

}  // namespace engine
