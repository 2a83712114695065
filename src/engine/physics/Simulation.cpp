/*
 * Runs one physics step over the scene and tells listeners what met. Every body first begins its
 * step, then the solid colliders go through the solver, whose answer flows back into the bodies
 * that own them. Non-kinematic bodies without a solid collider coast by themselves, and each body
 * with a collider is then swept for triggers along its way. Both passes add to meetings_, which
 * Report sorts and turns into notifications at the very end.
 */
#include "engine/physics/Simulation.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Roster.h"
#include "engine/scene/timing/Time.h"

namespace engine {
namespace {

bool IsSolid(Handle<Collider> collider) { return collider && !collider->isTrigger; }

// How far a point travels from `from` towards `to` before it is inside the volume, if it ever is.
std::optional<float> DistanceToMeeting(const Volume& volume, const Vec3& from, const Vec3& to) {
  const bool isStillInside = volume.Contains(from) && volume.Contains(to);
  // The volume is convex, so with both ends inside the point never left it. A point that starts
  // inside and ends outside gets no distance, because Cast reports no entry from within.
  if (isStillInside) return 0;
  const float length = glm::distance(from, to);
  if (length == 0) return std::nullopt;
  // Cast needs a direction of length 1, so a way of length 0 had to be turned away first. The ray
  // itself has no end, hence the check below: on a way of length 4, an entry at 2 counts and one
  // at 5 does not.
  const std::optional<Volume::Entry> entry = volume.Cast({from, (to - from) / length});
  if (entry && entry->distance <= length) return entry->distance;
  return std::nullopt;
}

}  // namespace

void Simulation::Run(Solver& solver) {
  const std::vector<RigidBody*>& bodies = Roster<RigidBody>::Members();
  for (RigidBody* body : bodies) body->BeginStep();
  Solve(solver);
  for (RigidBody* body : bodies) {
    if (!body->isKinematic && !IsSolid(body->Shape())) body->Coast();
    SweepForTriggers(*body);
  }
  Report();
}

void Simulation::Solve(Solver& solver) {
  std::vector<Collider*> colliders = Roster<Collider>::Members();
  std::erase_if(colliders, [](const Collider* collider) { return collider->isTrigger; });
  std::vector<Handle<RigidBody>> owners;
  std::vector<Solver::Body> solids;
  for (Collider* collider : colliders) {
    const Handle<RigidBody> body = collider->GetComponent<RigidBody>();
    // Only the collider that is the body's own Shape is driven. Any other solid collider keeps
    // mass 0 and goes in as an obstacle.
    const bool moves = body && body->IsEnabled() && !body->isKinematic && body->Shape() == collider;
    // colliders, owners and solids share their indices, and the solver's contacts refer to these.
    owners.push_back(moves ? body : nullptr);
    solids.push_back({collider, collider->WorldVolume(), collider->surface});
    if (!moves) continue;
    solids.back().mass = body->mass;
    solids.back().velocity = body->velocity;
    solids.back().angularVelocity = body->angularVelocity;
  }
  // The solver gives no distance along the way, so the largest float sorts its contacts behind the
  // triggers found by the sweep.
  constexpr float kAtTheEnd = std::numeric_limits<float>::max();
  for (const auto& [a, b] : solver.Step(solids, Time::kFixedStep)) {
    if (owners[a]) meetings_.push_back({owners[a], colliders[b], false, kAtTheEnd});
    if (owners[b]) meetings_.push_back({owners[b], colliders[a], false, kAtTheEnd});
  }
  for (size_t i = 0; i < solids.size(); ++i) {
    if (owners[i]) owners[i]->FollowSolver(colliders[i]->WorldVolume(), solids[i]);
  }
}

// The body counts as its inner sphere, drawn along its whole way, so that no speed carries it past a thin trigger.
void Simulation::SweepForTriggers(RigidBody& body) {
  const Handle<Collider> shape = body.Shape();
  if (!shape) return;
  const Volume own = shape->WorldVolume();
  const float radius = own.InnerRadius();
  // Without an earlier centre the way starts and ends at the same point, and only volumes that
  // already hold that point are found.
  const Vec3 from = std::exchange(body.sweptTo_, own.center).value_or(own.center);
  for (Collider* other : Roster<Collider>::Members()) {
    if (other->GetNode() == body.GetNode() || !(other->isTrigger || shape->isTrigger)) continue;
    // Growing the other volume by the body's inner radius lets the body's sphere be treated as a
    // point.
    const std::optional<float> distance = DistanceToMeeting(other->WorldVolume().Grown(radius), from, own.center);
    if (distance) meetings_.push_back({&body, other, true, *distance});
  }
}

// Listeners may destroy anything, so they run last and over handles.
void Simulation::Report() {
  std::ranges::stable_sort(meetings_, {}, &Meeting::distance);
  std::vector<Meeting> fresh = meetings_;
  std::erase_if(fresh,
                [](const Meeting& meeting) { return std::ranges::count(meeting.body->touching_, meeting.other); });
  for (RigidBody* body : Roster<RigidBody>::Members()) body->touching_.clear();
  for (const Meeting& meeting : meetings_) meeting.body->touching_.push_back(meeting.other);
  for (const Meeting& meeting : fresh) {
    if (!meeting.body || !meeting.other) continue;
    const auto hook = meeting.isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter;
    meeting.body->GetNode()->Notify(hook, meeting.other);
  }
}

}  // namespace engine
