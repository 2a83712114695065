/*
 * Reads sprites and atlases from data, looks them up by name and draws a sprite by handing the
 * same rectangle and tint to its layers in turn. A layer may show another sprite, so drawing can
 * nest.
 */
#include "engine/paint/Sprite.h"

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Base<Asset>();
  type.Folder("Sprite");
  type.Fields<&Sprite::size, &Sprite::layers>();
  type.Reader<&Sprite::Read>();
}

// A sprite of one layer may be written as that layer.
void Sprite::Read(const Data& data, DataReader& reader) {
  if (data.Find("layers")) return reader.ReadFields(TypeOf<Sprite>(), AddressOf(*this), data);
  Data layer = data;
  // The size belongs to the sprite, so it is taken out of a copy before the rest is read as a
  // layer.
  if (data.Find("size")) size = layer.Take("size").AsVec2();
  reader.Read(layers.emplace_back(), layer);
}

const Sprite* Sprite::Find(std::string_view name) { return Assets::Get<Sprite>(std::string(name)); }

bool Sprite::IsPlainIcon() const {
  const SpriteLayer* only = layers.size() == 1 ? &layers.front() : nullptr;
  // A wrapper counts as a plain icon only while its layer is white; comparing with this stops a
  // sprite that names itself from recursing.
  return only && only->sprite && only->sprite != this && only->color == Color::White() && only->sprite->IsPlainIcon();
}

void Sprite::Draw(Painter& painter, const Rect& rect, Color tint) const {
  // Still set here when a sprite is reached again through its own layers, even by way of others;
  // returning ends the loop.
  if (isDrawing_) return ReportFault("the sprite '" + Name() + "' contains itself");
  isDrawing_ = true;
  for (const SpriteLayer& layer : layers) layer.Draw(painter, rect, tint);
  isDrawing_ = false;
}

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type) {
  type.Base<Asset>();
  type.Folder("Atlas");
  type.Field<&SpriteAtlas::sprites>();
}

const SpriteAtlas* SpriteAtlas::Find(std::string_view name) { return Assets::Get<SpriteAtlas>(std::string(name)); }

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const { return sprites.GetOr(std::string(name)); }

}  // namespace engine
