/*
 * Gives a layer of menus access to its canvas, either the one set or the topmost found above it,
 * and attaches prefabs under its own node.
 */
#include "ui/menu/MenuPanel.h"

#include "core/utility/Utility.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/widgets/canvas/Canvas.h"

namespace VellPackage {

void CanvasLayer::Describe(TypeBuilder<CanvasLayer>& type) {
  type.Base<Component>();
  type.OptionalFields<&CanvasLayer::usedCanvas>();
}

// A canvas of 1920 by 1080 units at scale 0.5 gives 960 by 540.
Vec2 CanvasLayer::ScreenSize() const { return CanvasSize() * Vec2(CanvasNode()->LocalScale()); }

Vec2 CanvasLayer::CanvasSize() const { return CanvasNode()->Size(); }

Handle<Node> CanvasLayer::Tf() const {
  if (!_tf) _tf = GetNode();
  return _tf;
}

Handle<Node> CanvasLayer::AttachPrefab(Handle<Node> prefab) { return Instantiate(prefab, Tf()); }

Handle<Node> CanvasLayer::CanvasNode() const {
  // Without usedCanvas the search is repeated on each call; its result is not kept.
  return usedCanvas ? usedCanvas->GetNode() : Utility::FindTopCanvas(Tf());
}

}  // namespace VellPackage
