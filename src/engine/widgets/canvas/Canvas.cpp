/*
 * Fits root canvases to the screen and converts between pixels, the canvas plane and a node's own
 * space. Sizes and conversions all rest on PixelsPerUnit, so what is drawn and what is touched
 * agree. A canvas stands in enabledCanvases while it is enabled, and Layers and FitAllToScreen
 * read that list.
 */
#include "engine/widgets/canvas/Canvas.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// In the order they were enabled.
std::vector<Handle<Canvas>> enabledCanvases;

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Base<Widget>();
  type.Field<&Canvas::sortOrder>().Shorthand();
}

float Canvas::PixelsPerUnit() {
  // Counting the screen as at least one pixel each way keeps the ratio above zero, as callers
  // divide by it.
  const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / kReferenceSize;
  // The smaller ratio lets the whole reference area fit: 1920 by 1440 pixels give 1.5 and 2, so a
  // unit is 1.5 pixels and RootSize is 1280 by 960.
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::RootSize() { return glm::max(Screen::Size() / PixelsPerUnit(), kReferenceSize); }

Vec3 Canvas::ScreenToWorld(Vec2 pixels) {
  return Vec3((pixels - Screen::Size() * 0.5f) * (kWorldPerUnit / PixelsPerUnit()), 0);
}

Vec2 Canvas::WorldToScreen(Vec3 world) {
  return Vec2(world) * (PixelsPerUnit() / kWorldPerUnit) + Screen::Size() * 0.5f;
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 pixels) { return Vec2(node.WorldToLocal(ScreenToWorld(pixels))); }

Rect Canvas::ScreenRect(const Node& node) {
  const Rect local = node.LocalRect();
  // Starts inside out, so that the first corner sets both bounds. All four corners are needed
  // because a turned node may have its extremes at any of them.
  Rect bounds{Vec2(kUnlimited), Vec2(-kUnlimited)};
  for (Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 pixel = WorldToScreen(node.LocalToWorld(Vec3(corner, 0)));
    bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
  }
  return bounds;
}

std::vector<Canvas*> Canvas::Layers() {
  std::vector<Canvas*> layers;
  for (Handle<Canvas> canvas : enabledCanvases) {
    if (canvas && canvas->IsLayer()) layers.push_back(canvas.Get());
  }
  // Stable, so among equal orders the canvas enabled later lies in front.
  std::ranges::stable_sort(layers, {}, [](const Canvas* canvas) { return canvas->sortOrder.value_or(0); });
  return layers;
}

void Canvas::FitAllToScreen() {
  for (Handle<Canvas> canvas : std::vector(enabledCanvases)) {
    if (canvas) canvas->FitToScreen();
  }
}

bool Canvas::IsRoot() const {
  const Handle<Node> parent = GetNode()->Parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::OnEnabled() {
  enabledCanvases.push_back(this);
  // FitAllToScreen passes over disabled canvases, so the screen may have changed since the last
  // fit.
  FitToScreen();
}

void Canvas::OnDisabled() { std::erase(enabledCanvases, Handle<Canvas>(this)); }

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  Node& node = *GetNode();
  node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  node.SetPivot(Vec2(0.5f));
  node.SetSize(RootSize());
  node.SetLocalScale(Vec3(kWorldPerUnit));
  // Set in world space, so that a root below a plain parent node still lies on the origin.
  node.SetWorldPosition(Vec3(0));
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  using T = CanvasGroup;
  type.Base<Widget>();
  type.Fields<&T::alpha, &T::interactable, &T::blocksRaycasts>();
}

void Clip::Describe(TypeBuilder<Clip>& type) {
  type.Base<Widget>();
  type.Field<&Clip::radius>();
}

void Clip::Affect(SubtreeEffect& effect) const {
  effect.clips = true;
  effect.clipRadius = radius;
}

}  // namespace engine
