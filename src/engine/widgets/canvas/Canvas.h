#pragma once

#include <optional>

#include "engine/widgets/Widget.h"

namespace engine {

// The root of a tree of widgets. It lies in the UI camera's world, centred on the origin in the plane z = 0, is at
// least kReferenceSize large and grows on one axis to fill the screen.
//
// A canvas inside another leaves its node's rectangle alone. Disabling any canvas stops the drawing of and the touches
// on its subtree, which stays active.
class Canvas : public Widget {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};
  static constexpr float kWorldPerUnit = 0.01f;

  static void Describe(TypeBuilder<Canvas>& type);

  // The size in units that every root canvas has on the present screen.
  static Vec2 RootSize();
  static float PixelsPerUnit();
  // Between screen pixels (origin at the bottom left) and the plane of the canvases.
  static Vec3 ScreenToWorld(Vec2 pixels);
  static Vec2 WorldToScreen(Vec3 world);
  static Vec2 ScreenToLocal(const Node& node, Vec2 pixels);
  static Rect ScreenRect(const Node& node);

  // The enabled canvases that are drawn on their own, from back to front.
  static std::vector<Canvas*> Layers();
  static void FitAllToScreen();

  bool IsRoot() const;
  bool IsLayer() const { return sortOrder.has_value() || IsRoot(); }

  // Higher is drawn later; a root without one counts as 0, and an inner canvas is drawn in its place in the tree.
  std::optional<int> sortOrder;

 protected:
  void OnCreated() override { FitToScreen(); }
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void FitToScreen();
};

// Fades a node with its subtree, or takes it out of reach.
class CanvasGroup : public Widget {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;    // its buttons and sliders answer
  bool blocksRaycasts = true;  // off: touches pass through
};

// Cuts the node's children, and the touches on them, to its rectangle.
class Clip : public Widget {
 public:
  static void Describe(TypeBuilder<Clip>& type);

  void Affect(SubtreeEffect& effect) const override;

  float radius = 0;
};

}  // namespace engine
