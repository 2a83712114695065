/*
 * Stands in for an advert network with dialogs and a banner node. A full-screen advert is loaded
 * first, shown while IsLoaded holds, and used up when its dialog closes, so each showing needs a
 * new Load. Events are raised through Answer, on a later frame than the call that caused them, and
 * the start-up flag is shared by every advert here.
 */
#include "engine/scene/templates/Templates.h"
#include "engine/services/Adverts.h"
#include "engine/services/local/LocalService.h"
#include "engine/services/local/ServiceDialog.h"

namespace engine {
namespace {

bool isInitialized = false;

class LocalFullScreenAd final : public FullScreenAd, private LocalService {
 public:
  explicit LocalFullScreenAd(bool isVideo) : LocalService("adverts"), isVideo_(isVideo) {}

  void Load(const AdRequest&, const std::string& unitId) override {
    if (IsFailing() || !isInitialized || unitId.empty())
      return Answer([this] { onFailedToLoad.Raise("no advert to show"); });
    Answer([this] {
      isLoaded_ = true;
      onLoaded.Raise();
    });
  }

  bool IsLoaded() const override { return isLoaded_ && !IsFailing(); }

  void Show() override {
    // Ignored without an event when nothing is loaded or a dialog is still held, so one advert
    // can't open two.
    if (!IsLoaded() || dialog_) return;
    Answer([this] {
      onOpening.Raise();
      if (isVideo_) onStarted.Raise();
    });
    dialog_ = ServiceDialog::Open(isVideo_ ? "RewardedVideo" : "Interstitial",
                                  Owned(this, [this](bool watched) { End(watched); }));
  }

 private:
  void End(bool watched) {
    // Cleared at once rather than in the answer, so IsLoaded is already false when onClosed is
    // raised.
    isLoaded_ = false;
    Answer([this, watched] {
      // The reward comes before the closing; a video left early raises onClosed alone.
      if (isVideo_ && watched) onRewarded.Raise({1, "reward"});
      onClosed.Raise();
    });
  }

  bool isVideo_;
  bool isLoaded_ = false;
  Handle<ServiceDialog> dialog_;
};

class LocalBannerAd final : public BannerAd, private LocalService {
 public:
  explicit LocalBannerAd(Vec2 size) : LocalService("adverts"), size_(size) {}

  void Load(const AdRequest&) override {
    if (isInitialized && !IsFailing()) Answer([this] { Appear(); });
  }

  void SetVisible(bool visible) override {
    isVisible_ = visible;
    if (node_) node_->SetActive(visible);
  }

 private:
  void Appear() {
    // A repeated Load, or an answer given twice, keeps the first node.
    if (node_) return;
    node_ = Instantiate(Templates::Get("Service/Banner"));
    node_->KeepAcrossScenes();
    node_->Find("strip")->SetSize(size_);
    // Applies a SetVisible that came before the node existed.
    node_->SetActive(isVisible_);
  }

  Vec2 size_;
  bool isVisible_ = true;
  Handle<Node> node_;
};

class LocalAdverts final : public Adverts {
 public:
  void Initialize(const std::string&) override { isInitialized = true; }
  FullScreenAd& RewardedVideo() override { return video_; }
  Ref<FullScreenAd> MakeInterstitial() override { return MakeRef<LocalFullScreenAd>(false); }
  Ref<BannerAd> MakeBanner(const std::string&, Vec2 size) override { return MakeRef<LocalBannerAd>(size); }

 private:
  LocalFullScreenAd video_{true};
};

}  // namespace

std::unique_ptr<Adverts> Adverts::MakeLocal() { return std::make_unique<LocalAdverts>(); }

}  // namespace engine
