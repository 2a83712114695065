/*
 * Registers the gradient-driven colour animations and runs the one for materials, which takes its
 * position straight from the game clock and so has no start time.
 */
#include "ui/motion/ColorUpdatables.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

namespace VellPackage {

template <class Target>
void ColorUpdatable<Target>::Describe(TypeBuilder<ColorUpdatable>& type) {
  type.template Base<CurveUpdatable>();
  type.template Field<&ColorUpdatable::target>().Optional();
  type.template Field<&ColorUpdatable::colorGradient>();
}

// Describe is defined only in this source, so a new target type needs its own line here to link.
template class ColorUpdatable<SpriteRenderer>;
template class ColorUpdatable<RichLabel3D>;
template class ColorUpdatable<RichLabel>;
template class ColorUpdatable<Label>;
template class ColorUpdatable<Label3D>;
template class ColorUpdatable<Image>;

void MatColorAnimation::Describe(TypeBuilder<MatColorAnimation>& type) {
  using T = MatColorAnimation;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::gradient, &T::colorName, &T::mat, &T::timeScale>();
}

void MatColorAnimation::OnUpdate(float, float, float currentTime, float) {
  if (mat) mat->SetColor(colorID, gradient.Evaluate(Repeat(timeScale * currentTime, 1)));
}

// Looked up once, so a later change of colorName has no effect.
void MatColorAnimation::OnCreated() { colorID = Material::PropertyId(colorName); }

}  // namespace VellPackage
