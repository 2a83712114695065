#pragma once

#include "engine/paint/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "engine/text/Label3D.h"
#include "engine/tween/Gradient.h"
#include "engine/widgets/Image.h"
#include "ui/motion/ClockedUpdatable.h"

namespace engine {
class Material;
}

namespace VellPackage {

// Runs its target's colour through a gradient, `timeScale` times a second. The curve is not used.
template <class Target>
class ColorUpdatable : public CurveUpdatable {
 public:
  static void Describe(TypeBuilder<ColorUpdatable>& type);

  // An empty target becomes the one on this node.
  void SetTarget() {
    if (!target) target = GetComponent<Target>();
  }

  Handle<Target> target;
  Gradient colorGradient;

 protected:
  void Animate(float elapsed) override {
    SetTarget();
    target->color = colorGradient.Evaluate(GradientPosition(elapsed));
  }
  virtual float GradientPosition(float elapsed) const { return Repeat(elapsed * timeScale, 1); }
};

class SpriteColorUpdatable : public ColorUpdatable<SpriteRenderer> {};
class RichTextColorUpdatable : public ColorUpdatable<RichLabel3D> {};
class RichTextUIColorUpdatable : public ColorUpdatable<RichLabel> {};
class RichTextMeshColorUpdatable : public ColorUpdatable<RichLabel> {};
class TextColorUpdatable : public ColorUpdatable<Label> {};
class TextMeshColorUpdatable : public ColorUpdatable<Label3D> {};

// The one colour animation that follows its curve.
class ImageColorUpdatable : public ColorUpdatable<Image> {
 protected:
  float GradientPosition(float elapsed) const override { return Factor(elapsed); }
};

// Runs a colour of a shared material through a gradient, in step with the game's clock.
class MatColorAnimation : public UpdatableBehaviour {
 public:
  static void Describe(TypeBuilder<MatColorAnimation>& type);

  void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;

  Gradient gradient;
  std::string colorName = "_CenterColor";
  const Material* mat = nullptr;
  float timeScale = 1;

 protected:
  void OnCreated() override;

 private:
  int colorID = 0;
};

}  // namespace VellPackage
