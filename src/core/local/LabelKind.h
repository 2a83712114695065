#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "engine/text/TextBody.h"

namespace VellPackage {

// The four labels: plain in a canvas, plain in the world, and the rich forms of both.
enum class LabelKind { TextType, TextMeshType, RichTextUIType, RichText3DType };

// The node's own label of exactly that kind, if any.
Handle<TextBody> FindLabel(const Node& node, LabelKind kind);

}  // namespace VellPackage
