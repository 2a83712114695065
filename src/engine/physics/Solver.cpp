/*
 * Puts solid bodies through one step in a Bullet world and reports which of them touched. Each
 * body has a Twin there, kept from step to step under the body's identity and rebuilt when its
 * mass or size changes. A step pushes the whole state into the twins, runs one or more substeps,
 * gathers contacts after each, and pulls the result back into the bodies that have mass. Gravity
 * is zero in this world, so its effect has to come in with the velocities.
 */
#include "engine/physics/Solver.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <set>

namespace engine {
namespace {

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
  if (volume.IsSphere()) return std::make_unique<btSphereShape>(volume.radius);
  return std::make_unique<btBoxShape>(ToBullet(volume.halfSize));
}

// No body may move farther than its inner radius at once, or it could pass through a wall. Bullet's own swept test
// would prevent that too, but it swallows the bounce.
int SubstepCount(std::span<const Solver::Body> bodies, float seconds) {
  // The cap bounds the cost of a very fast or very small body.
  constexpr int kMost = 64;
  int count = 1;
  for (const Solver::Body& body : bodies) {
    if (body.mass <= 0) continue;
    // At speed 30, a step of 0.02 seconds covers 0.6; with an inner radius of 0.25 that is 2.4
    // radii, so 3 substeps.
    count = std::max(count, CeilToInt(glm::length(body.velocity) * seconds / body.volume.InnerRadius()));
  }
  return std::min(count, kMost);
}

// Bullet's counterpart of a body, which is in the world for as long as it exists.
class Twin {
 public:
  // Inertia() reads made_ and shape_, so both must stay declared before rigid_, as members are
  // built in the order of declaration.
  Twin(btDynamicsWorld& world, const Solver::Body& body)
      : world_(world),
        made_(body),
        shape_(MakeShape(body.volume)),
        rigid_(body.mass, nullptr, shape_.get(), Inertia()) {
    // Bullet puts slow bodies to sleep by default, and a sleeping body would ignore the velocities
    // pushed into it.
    rigid_.setActivationState(DISABLE_DEACTIVATION);
    // The pose must be set before the body joins the world, which files it by its bounds. The
    // index 0 is provisional: World::Push sets the real one.
    Push(body, 0);
    world_.addRigidBody(&rigid_);
  }
  ~Twin() { world_.removeRigidBody(&rigid_); }

  // Shape and inertia are fixed when the twin is made, so a change of mass or size calls for a new
  // one. Pose, velocity and surface are pushed anew each step and need no check.
  bool StillFits(const Solver::Body& body) const {
    constexpr float kSameSize = 1e-3f;
    return body.mass == made_.mass && glm::distance(body.volume.halfSize, made_.volume.halfSize) < kSameSize &&
           std::abs(body.volume.radius - made_.volume.radius) < kSameSize;
  }

  // Bullet multiplies the figures of the two sides; a moving body's are neutral, so that the obstacle's count.
  void Push(const Solver::Body& body, size_t index) {
    const Quat& turn = body.volume.rotation;
    // Against an obstacle with bounciness 0.35 the product is 1 * 0.35 = 0.35. Two moving bodies
    // give 1 * 1 and bounce off each other in full.
    const Surface surface = body.mass > 0 ? Surface{1, 1, 0} : body.surface;
    rigid_.setUserIndex(index);
    rigid_.setLinearVelocity(ToBullet(body.velocity));
    rigid_.setAngularVelocity(ToBullet(body.angularVelocity));
    // Bullet takes a quaternion as x, y, z, w, while Quat is built with w first, as in Pull.
    rigid_.setCenterOfMassTransform(btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(body.volume.center)));
    rigid_.setRestitution(surface.bounciness);
    rigid_.setFriction(surface.friction);
    rigid_.setRollingFriction(surface.rollingFriction);
  }

  void Pull(Solver::Body& body) const {
    const btQuaternion turn = rigid_.getOrientation();
    body.volume.center = FromBullet(rigid_.getCenterOfMassPosition());
    body.volume.rotation = Quat(turn.w(), turn.x(), turn.y(), turn.z());
    body.velocity = FromBullet(rigid_.getLinearVelocity());
    body.angularVelocity = FromBullet(rigid_.getAngularVelocity());
  }

 private:
  btVector3 Inertia() const {
    btVector3 inertia(0, 0, 0);
    shape_->calculateLocalInertia(made_.mass, inertia);
    return inertia;
  }

  btDynamicsWorld& world_;
  Solver::Body made_;
  std::unique_ptr<btCollisionShape> shape_;
  btRigidBody rigid_;
};

}  // namespace

struct Solver::World {
  World() { dynamics.setGravity({0, 0, 0}); }

  void Push(std::span<const Body> bodies) {
    // Twins that no body claims below stay in this map and are destroyed with it, which takes them
    // out of the world.
    std::map<const void*, std::unique_ptr<Twin>> previous = std::exchange(twins, {});
    for (size_t i = 0; i < bodies.size(); ++i) {
      std::unique_ptr<Twin> twin = std::move(previous[bodies[i].identity]);
      if (!twin || !twin->StillFits(bodies[i])) twin = std::make_unique<Twin>(dynamics, bodies[i]);
      twin->Push(bodies[i], i);
      twins[bodies[i].identity] = std::move(twin);
    }
  }

  void CollectContacts(std::set<Contact>& contacts) const {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold& pair = *dispatcher.getManifoldByIndexInternal(i);
      // Bullet keeps a manifold for pairs that are merely near each other, so one without contact
      // points is no touch.
      if (pair.getNumContacts() == 0) continue;
      contacts.emplace(pair.getBody0()->getUserIndex(), pair.getBody1()->getUserIndex());
    }
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &constraints, &configuration};
  // Must stay the last member: twins are then destroyed first, while the world that they remove
  // themselves from still exists.
  std::map<const void*, std::unique_ptr<Twin>> twins;
};

Solver::Solver() : world_(std::make_unique<World>()) {}

Solver::~Solver() = default;

std::vector<Solver::Contact> Solver::Step(std::span<Body> bodies, float seconds) {
  world_->Push(bodies);
  // A pair that touches in several substeps is reported once.
  std::set<Contact> contacts;
  const int substeps = SubstepCount(bodies, seconds);
  for (int i = 0; i < substeps; ++i) {
    // With 0 as the most substeps, Bullet advances by exactly the time given instead of dividing
    // it into its own fixed steps.
    world_->dynamics.stepSimulation(seconds / substeps, 0);
    world_->CollectContacts(contacts);
  }
  for (Body& body : bodies) {
    if (body.mass > 0) world_->twins.at(body.identity)->Pull(body);
  }
  return {contacts.begin(), contacts.end()};
}

}  // namespace engine
