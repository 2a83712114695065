/*
 * Makes the motion components known to the reflection system, with one Register call for each
 * concrete type. CountdownUpdatable and SwayUpdatable are left out: they are bases whose fields
 * reach the listed types through the Base<> calls in their Describe methods, so a new subclass
 * needs a line of its own here.
 */
#include "engine/reflect/TypeBuilder.h"
#include "ui/motion/ColorUpdatables.h"
#include "ui/motion/PathMove.h"
#include "ui/motion/TimerUpdatables.h"
#include "ui/motion/TransformUpdatables.h"

namespace VellPackage {

void RegisterMotion() {
  Register<SpriteColorUpdatable>();
  Register<RichTextColorUpdatable>();
  Register<RichTextUIColorUpdatable>();
  Register<RichTextMeshColorUpdatable>();
  Register<TextColorUpdatable>();
  Register<TextMeshColorUpdatable>();
  Register<ImageColorUpdatable>();
  Register<MatColorAnimation>();
  Register<SpinUpdatable>();
  Register<AngleUpdatable>();
  Register<LocalPosUpdatable>();
  Register<LocalRotUpdatable>();
  Register<LocalAnchorPosUpdatable>();
  Register<LocalScaleUpdatable>();
  Register<LocalScaleFixUpdatable>();
  Register<TimeToDespawnUpdatable>();
  Register<TimeToDestroyUpdatable>();
  Register<TimeToDisableUpdatable>();
  Register<PathMove>();
  Register<HoverMove>();
}

}  // namespace VellPackage
