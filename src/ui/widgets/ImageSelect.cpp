/*
 * Puts the sprite at a given index of a list on an image, at its native size if so set.
 */
#include "ui/widgets/ImageSelect.h"

#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"

namespace VellPackage {

void ImageSelect::Describe(TypeBuilder<ImageSelect>& type) {
  type.Fields<&ImageSelect::targetImg, &ImageSelect::setNative, &ImageSelect::srcImg>();
}

void ImageSelect::Select(int num) {
  // With three sprites, 0 to 2 pick one, while -1 and 3 pass null.
  targetImg->SetSprite(num >= 0 && num < std::ssize(srcImg) ? srcImg[num] : nullptr);
  if (setNative) targetImg->SetNativeSize();
}

}  // namespace VellPackage
