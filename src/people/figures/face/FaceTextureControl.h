#pragma once

#include <deque>
#include <map>

#include "core/frame/UpdatableBehaviour.h"
#include "people/looks/Appearance.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor {

class PlayerEntityOutfit;

// Takes people's portraits by dressing one hidden figure in front of a camera, and keeps them by uid. The cache and the
// queue outlive the scene. The set-up is the template Figure/Portraits.
class FaceTextureControl : public UpdatableBehaviour {
 public:
  // Shared, since an image may go on showing one that the cache has dropped. Its background is clear.
  using Portrait = std::shared_ptr<const Texture>;

  struct AppPair {
    AppPair(int _uid, Ref<Appearance> _app, int _teamSide) : uid(_uid), app(std::move(_app)), teamSide(_teamSide) {}

    int uid;
    Ref<Appearance> app;
    int teamSide;
  };

  static inline Handle<FaceTextureControl> Instance;
  // The dress mode of new portraits.
  static inline int outfitMode = 0;

  static void Describe(TypeBuilder<FaceTextureControl>& type);

  // Queues a fresh portrait; three are taken a frame.
  static void PrepareTex(int uid, Ref<Appearance> app, int teamSide);
  // Forgets every portrait.
  static void RemoveAllText() { faceTex.clear(); }

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
  // The kept portrait, unless there is none or `remake` asks for a new one.
  virtual Portrait RenderToTex(int uid, Ref<Appearance> app, bool remake, int teamSide);
  // Null when none is kept.
  virtual Portrait GetTex(int uid);
  // What the camera sees now.
  virtual Portrait SetModelAndRender(glm::ivec2 imgSize);

  Handle<Node> modelAnchor;
  Handle<Camera> renderCam;
  // Made on first use when the template has none.
  Handle<PlayerEntityOutfit> pe;

 protected:
  void OnCreated() override { Instance = this; }

 private:
  void Dress(const Ref<Appearance>& app, int teamSide);

  static inline std::map<int, Portrait> faceTex;
  static inline std::deque<AppPair> workList;
};

}  // namespace VellPackage::Tycoon::Adoptor
