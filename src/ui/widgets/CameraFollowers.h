#pragma once

#include "core/frame/UpdatableBehaviour.h"

namespace engine {
class Camera;
class Renderer;
class TextureImage;
}  // namespace engine

namespace VellPackage {

// Scales a background up while the UI camera is in perspective.
class UIBGScale : public Component {
 public:
  static void Describe(TypeBuilder<UIBGScale>& type);

  void OnCamModeChange(int mode);

  Handle<Node> anchor;
  float persScale = 1;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

// Renders an off-screen camera once every frame.
class CamTargetTextureRendering : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<CamTargetTextureRendering>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Handle<Camera> cam;
  Vec2 textureSize{256};
  Handle<TextureImage> image;  // Shows the picture.
};

// Turns billboards towards a camera, about the vertical only.
class FaceToCam : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<FaceToCam>& type);

  void SetCamAnchor(Handle<Node> cam) { camAnchor = camObj = cam; }
  // Turns all of them, however far away or out of sight.
  void LookAtCam();
  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  static inline Handle<FaceToCam> Instance;
  Handle<Node> camAnchor;
  Handle<Node> targetAnchor;  // The parent of the billboards; this node when unset.
  float activeRange = 0;      // 0 sets no limit.

 protected:
  void OnCreated() override;

 private:
  void Turn(Node& billboard) const;

  Handle<Node> camObj;
  std::vector<Handle<Node>> targetTransform;
  std::vector<Handle<Renderer>> targetRenderer;
};

}  // namespace VellPackage
