#pragma once

#include <optional>

#include "engine/paint/PartialFill.h"
#include "engine/widgets/Graphic.h"

namespace engine {

class Sprite;
class Texture;

void Describe(EnumBuilder<PartialFill::Method>& type);

// Shows a sprite tinted by its colour, or nothing without one.
class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& type);

  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite);
  // Gives the node the sprite's own size; a node that was given a size gets the sprite's shape within that.
  void SetNativeSize();

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  void Paint(Painter& painter) override;
  Vec2 PreferredSize(float availableWidth) override;

  PartialFill::Method fill = PartialFill::Method::None;
  bool keepAspect = false;

 private:
  const Sprite* sprite_ = nullptr;
  float fillAmount_ = 1;
  std::optional<Vec2> designedSize_;
};

// An image that is a rounded rectangle while it has no sprite. It catches touches unless told otherwise.
class Panel : public Image {
 public:
  enum class Look { Normal, Pressed, Disabled };

  static void Describe(TypeBuilder<Panel>& type);
  Panel() { raycastTarget = true; }

  // For the button whose face this is.
  void SetLook(Look look) { look_ = look; }
  // How far the face has sunk into its lip.
  float SinkDepth() const;

  void Paint(Painter& painter) override;

  float radius = 12;
  float border = 0;
  Color borderColor;
  float lip = 0;     // the darker strip along the bottom
  float shadow = 0;  // the reach of a soft shadow

 private:
  void Read(const Data& data, DataReader& reader);
  Color FaceColor() const;

  Look look_ = Look::Normal;
};

// Shows a texture that a camera has rendered, such as a portrait.
class TextureImage : public Graphic {
 public:
  static void Describe(TypeBuilder<TextureImage>& type);

  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }

  void Paint(Painter& painter) override;

  float radius = 0;

 private:
  std::shared_ptr<const Texture> texture_;
};

}  // namespace engine
