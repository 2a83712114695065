/*
 * Reads a float from the animator at each update and plays the matching expression when its whole
 * part changes.
 */
#include "people/figures/face/FaceLayerAnim.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor {

void FaceLayerAnim::Describe(TypeBuilder<FaceLayerAnim>& type) {
  using T = FaceLayerAnim;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::anim, &T::animNames, &T::faceAnimLayerNum>();
}

void FaceLayerAnim::OnUpdate(float, float, float, float) {
  const int index = TruncateToInt(anim->GetFloat(faceStateHash));
  if (index == faceStateIndex) return;
  // Noted before the range check, so an index outside the list leaves the current expression
  // alone.
  faceStateIndex = index;
  if (index >= 0 && index < std::ssize(animNames)) anim->Play(animNames[index], faceAnimLayerNum, 0);
}

}  // namespace VellPackage::Tycoon::Adoptor
