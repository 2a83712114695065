#include "ui/menu/MenuPanel.h"

#include "core/utility/Utility.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Canvas.h"

namespace VellPackage {

void MenuPanel::Describe(TypeBuilder<MenuPanel>& type) {
  type.Base<Component>();
  type.OptionalFields<&MenuPanel::usedCanvas>();
}

Vec2 MenuPanel::ScreenSize() const { return CanvasSize() * Vec2(CanvasNode()->LocalScale()); }

Vec2 MenuPanel::CanvasSize() const { return CanvasNode()->Size(); }

Handle<Node> MenuPanel::AttachPrefab(Handle<Node> prefab) { return Instantiate(prefab, GetNode()); }

Handle<Node> MenuPanel::CanvasNode() const {
  return usedCanvas ? usedCanvas->GetNode() : Utility::FindTopCanvas(GetNode());
}

}  // namespace VellPackage
