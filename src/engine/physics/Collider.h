#pragma once

#include "engine/physics/Solver.h"
#include "engine/scene/Component.h"

namespace engine {

// A shape for rays to hit and bodies to bump into or, as a trigger, to pass through. It follows its node at once.
class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  virtual Volume WorldVolume() const = 0;

  // In the node's space, as are the sizes.
  Vec3 center{0};
  bool isTrigger = false;
  Surface surface;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Volume WorldVolume() const override;
  // The axis-aligned box around it, enabled or not.
  Bounds WorldBounds() const;

  Vec3 size{1};
};

class SphereCollider : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);

  Volume WorldVolume() const override;

  // Left at 0, the sphere is fitted to the mesh on its node.
  float radius = 0;

 private:
  float LocalRadius() const;
};

// For the components beside a rigid body that want to know what it meets. Each is called once per meeting, in the
// physics step.
class ContactListener {
 public:
  virtual ~ContactListener() = default;

  // Either of the two is a trigger.
  virtual void OnTriggerEnter(Handle<Collider> /*other*/) {}
  virtual void OnCollisionEnter(Handle<Collider> /*other*/) {}
};

}  // namespace engine
