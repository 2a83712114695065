/*
 * Throws rigid fragments out from their recorded rest poses and gives the node back to a pool once
 * their time is over. Init records the poses and must have run before the node is enabled; each
 * enabling then launches every fragment with a deadline of its own. OnUpdate counts the expired
 * ones and calls Quit after the last. The vectors for bodies, positions, rotations and deadlines
 * share one index per child of the anchor.
 */
#include "ui/widgets/shapes/FragmentExplo.h"

#include "core/utility/Utility.h"
#include "engine/base/numbers/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/timing/Time.h"

namespace VellPackage {

namespace {

// The spread is the full width: a mean of 500 and a spread of 100 draw from 450 to 550.
float Around(float mean, float spread) { return Random::Range(mean - spread / 2, mean + spread / 2); }

}  // namespace

void FragmentExplo::Describe(TypeBuilder<FragmentExplo>& type) {
  using T = FragmentExplo;
  type.Base<UpdatableBehaviour>();
  type.Fields<&T::poolName, &T::exploPoint, &T::fragmentAnchor, &T::exploPower, &T::exploPowerVariable, &T::torqueSpeed,
              &T::life, &T::lifeVariable>();
}

void FragmentExplo::OnCreated() {
  isActive = false;
  Init();
}

void FragmentExplo::Init() {
  fragmentObjectRigid.clear();
  fragmentObjectPos.clear();
  fragmentObjectRot.clear();
  for (Handle<Node> fragment : fragmentAnchor->Children()) {
    fragmentObjectPos.push_back(fragment->LocalPosition());
    fragmentObjectRot.push_back(fragment->LocalEuler());
    // Kinematic until Launch, so that physics leaves the fragments at rest.
    fragmentObjectRigid.emplace_back(fragment->GetComponent<RigidBody>())->isKinematic = true;
  }
  fragmentCount = fragmentAnchor->ChildCount();
  // This sets the number of deadlines, which is also how many fragments DoOnEnable launches.
  lifeArray.assign(fragmentCount, Time::Now() + life);
}

void FragmentExplo::DoOnEnable() {
  isActive = true;
  startTime = Time::Now();
  // The last flight counted this down, so a node reused from the pool needs the full number again.
  fragmentCount = static_cast<int>(lifeArray.size());
  for (size_t i = 0; i < lifeArray.size(); ++i) Launch(i);
}

void FragmentExplo::Launch(size_t index) {
  constexpr float kBlastRadius = 100;
  RigidBody& body = *fragmentObjectRigid[index];
  // The pose is restored before the blast, whose effect depends on where the body is.
  body.GetNode()->SetLocalPosition(fragmentObjectPos[index]);
  body.GetNode()->SetLocalEuler(fragmentObjectRot[index]);
  lifeArray[index] = startTime + Around(life, lifeVariable);
  // A kinematic body does not respond to forces, so this has to come before AddExplosionForce.
  body.isKinematic = false;
  // Removes what is left of the previous flight, which would add to the new blast.
  body.velocity = Vec3(0);
  body.AddExplosionForce(Around(exploPower, exploPowerVariable), exploPoint->WorldPosition(), kBlastRadius);
  for (int axis = 0; axis < 3; ++axis) body.angularVelocity[axis] = Random::Range(-torqueSpeed, torqueSpeed);
}

void FragmentExplo::OnUpdate(float, float, float currentTime, float) {
  if (!isActive) return;
  for (float& deadline : lifeArray) {
    // An entry already at -1 is skipped, so each fragment lowers the count only once.
    if (deadline <= 0 || deadline >= currentTime) continue;
    deadline = -1;
    --fragmentCount;
  }
  // An anchor without children starts with a count of 0 and quits at the first update.
  if (fragmentCount <= 0) Quit();
}

void FragmentExplo::Quit() {
  // Cleared first, so that a further OnUpdate can't despawn the node a second time.
  isActive = false;
  Utility::Despawn(poolName, GetNode());
}

}  // namespace VellPackage
