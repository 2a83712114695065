/*
 * While there is a main camera, casts a ray from it through the pointer and logs what a press
 * strikes; also describes the field of the price holder.
 */
#include "samples/benches/TestComponents.h"

#include "engine/base/Fault.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/widgets/PointerRouter.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void SelectTest::OnUpdate(float, float, float, float) {
  constexpr float kReach = 1000;
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  // Ray and hit are refreshed even without a press or over a widget.
  ray = camera->ScreenPointToRay(Input::PointerPosition());
  hit = Physics::Raycast(ray, kReach);
  if (hit && Input::PointerPressed() && !PointerRouter::IsPointerOverUI()) LogInfo(hit->collider->GetNode()->Name());
}

void TestCode::Describe(TypeBuilder<TestCode>& type) {
  type.Base<Component>();
  type.Field<&TestCode::c>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
