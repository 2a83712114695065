/*
 * Registers the sprite types for reflection and makes MakeNamedSprite the maker of Sprite assets,
 * so names can build sprites.
 */
#include "engine/paint/NamedSprites.h"
#include "engine/paint/SpriteRenderer.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterPaint() {
  Register<Sprite>();
  Register<GlyphSprite>();
  Register<MeshSprite>();
  Register<SpriteAtlas>();
  Register<SpriteRenderer>();
  Assets::SetMaker(TypeOf<Sprite>(), MakeNamedSprite);
}

}  // namespace engine
