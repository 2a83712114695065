/*
 * Sorts a node's text bodies by two questions, whether one is a Label3D and whether it is rich,
 * and returns the first of the kind asked for.
 */
#include "core/local/LabelKind.h"

#include "engine/text/Label3D.h"

namespace VellPackage {
namespace {

LabelKind KindOf(Handle<TextBody> label) {
  using enum LabelKind;
  if (label.As<Label3D>()) return label->IsRich() ? RichText3DType : TextMeshType;
  return label->IsRich() ? RichTextUIType : TextType;
}

}  // namespace

Handle<TextBody> FindLabel(const Node& node, LabelKind kind) {
  for (const Handle<TextBody> label : node.GetComponents<TextBody>()) {
    if (KindOf(label) == kind) return label;
  }
  return nullptr;
}

}  // namespace VellPackage
