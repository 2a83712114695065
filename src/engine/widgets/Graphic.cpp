/*
 * Describes a graphic's colour and touch flag on top of Widget's description.
 */
#include "engine/widgets/Graphic.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<Widget>();
  type.Fields<&Graphic::color, &Graphic::raycastTarget>();
}

}  // namespace engine
