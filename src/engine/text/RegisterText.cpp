#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/Label3D.h"

namespace engine {

void RegisterText() {
  Register<Font>();
  Register<TextMaterial>();
  Register<Label>();
  Register<RichLabel>();
  Register<Label3D>();
  Register<RichLabel3D>();
}

}  // namespace engine
