#include "engine/text/TextFormat.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Describe(EnumBuilder<TextAlign>& type) {
  using enum TextAlign;
  type.Values<Left, Center, Right>();
}

void Describe(EnumBuilder<TextVerticalAlign>& type) {
  using enum TextVerticalAlign;
  type.Values<Top, Middle, Bottom>();
}

}  // namespace engine
