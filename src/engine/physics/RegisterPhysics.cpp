/*
 * Makes the physics types known to reflection and hooks the step into the frame's physics phase.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Frame.h"

namespace engine {

void RegisterPhysics() {
  Register<BoxCollider>();
  Register<SphereCollider>();
  Register<RigidBody>();
  Frame::On(Frame::Phase::Physics).AddListener(&Physics::Step);
}

}  // namespace engine
