#pragma once

#include "core/Prelude.h"
#include "engine/base/Handle.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace VellPackage {

// Shows one sprite of a list on an image. It is a field of a screen.
struct ImageSelect {
  static void Describe(TypeBuilder<ImageSelect>& type);

  // An index out of range clears the image.
  void Select(int num);

  Handle<Image> targetImg;
  bool setNative = false;
  std::vector<const Sprite*> srcImg;
};

}  // namespace VellPackage
