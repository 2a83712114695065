/*
 * Runs two camera helpers: one plays a randomly picked flight and deactivates itself four seconds
 * later, the other recomputes its camera's field of view on each update.
 */
#include "screens/start/TitleCameras.h"

#include "core/settings/PrefVellPackage.h"
#include "engine/animation/Animator.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void IntroCamSelect::Describe(TypeBuilder<IntroCamSelect>& type) {
  type.Base<Component>();
  type.Fields<&IntroCamSelect::anim, &IntroCamSelect::animName>();
}

void IntroCamSelect::OnStart() {
  constexpr float kSeconds = 4;
  anim->Play(animName.at(Random::Range(0, static_cast<int>(animName.size()))), 0, 0);
  CallAfter(kSeconds, [this] { SetActive(false); });
}

// Update overwrites the camera's own value, so the starting angle is kept here; widening the
// current one would add up from frame to frame.
void KeepViewWidth::OnCreated() { designedFieldOfView_ = GetComponent<Camera>()->fieldOfView; }

void KeepViewWidth::Update() {
  const Handle<Camera> camera = GetComponent<Camera>();
  const Vec2 designed = PrefVellPackage::Instance->screenSize;
  const Vec2 seen = camera->VisibleSize(1);
  const float widening = std::max(1.f, (designed.x / designed.y) / (seen.x / seen.y));
  // The visible extent grows with the tangent of half the angle, so the factor is applied there: a
  // 16:9 design seen at 4:3 gives 1.33, and 60 degrees become about 75.
  camera->fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(designedFieldOfView_) / 2) * widening));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
