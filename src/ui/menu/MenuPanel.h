#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

namespace VellPackage {

// A layer of a canvas whose children are menus.
class CanvasLayer : public Component {
 public:
  static void Describe(TypeBuilder<CanvasLayer>& type);

  // Its own node, kept from the first use; as a rectangle it is the same node.
  Handle<Node> Tf() const;
  Handle<Node> Rect() const { return Tf(); }
  // The canvas's size in the world, and in its own units.
  Vec2 ScreenSize() const;
  Vec2 CanvasSize() const;

  Handle<Node> AttachPrefab(Handle<Node> prefab);
  template <class M>
  Handle<M> AttachPrefabAndGet(Handle<Node> prefab) {
    return AttachPrefab(prefab)->GetComponent<M>();
  }

  Handle<Canvas> usedCanvas;  // Left out: the topmost one above the panel.

 private:
  Handle<Node> CanvasNode() const;

  mutable Handle<Node> _tf;
};

// A layer whose menus the MenuManager knows.
class MenuPanel : public CanvasLayer {};

}  // namespace VellPackage
