#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace VellPackage::Tycoon::Adoptor {

// The places on a figure that carry props: 0 a bat, 1 a ball.
class CharAttachPoint : public Component {
 public:
  static void Describe(TypeBuilder<CharAttachPoint>& type);

  // The prop keeps its own scale.
  void Attach(int index, Handle<Node> obj, Vec3 offset, Vec3 rotation = Vec3(0));
  // The props are destroyed at the end of the frame.
  void RemoveAttach(int index);
  void RemoveAllAttach();

  std::vector<Handle<Node>> attachPoint;

 protected:
  void OnDisabled() override { RemoveAllAttach(); }
};

}  // namespace VellPackage::Tycoon::Adoptor
