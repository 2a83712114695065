#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor {

// Takes a picture of any model.
class RenderToImage : public Component {
 public:
  static inline Handle<RenderToImage> Instance;

  static void Describe(TypeBuilder<RenderToImage>& type);

  // Turns the anchor to `rot` and moves the model to `offsetPos` in the anchor's space, where it stays.
  std::shared_ptr<const Texture> SetModelAndRender(Handle<Node> model, Vec3 offsetPos, Vec3 rot, Vec2 imgSize);

  Handle<Node> objectAnchor;
  Handle<Camera> renderCam;

 protected:
  void OnCreated() override { Instance = this; }
};

}  // namespace VellPackage::Tycoon::Adoptor
