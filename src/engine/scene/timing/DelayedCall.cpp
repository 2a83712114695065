/*
 * Keeps the waiting calls in one queue and runs those whose time has come once per RunDue.
 * Cancelling only marks an entry as ended; RunDue removes such entries after its loop, so that
 * positions hold while calls add or cancel others.
 */
#include "engine/scene/timing/DelayedCall.h"

#include <algorithm>
#include <deque>

#include "engine/base/Fault.h"
#include "engine/scene/timing/Time.h"

namespace engine {
namespace {

constexpr float kOnce = -1;

struct Pending {
  uint64_t id = 0;
  ObjectId owner;  // Unset for a call without one.
  bool realTime = false;
  float due = 0;
  float interval = kOnce;
  Action call;
  bool ended = false;

  // An unset id means that there never was an owner; a set one that no longer resolves means that
  // the owner is gone, which ends the call.
  bool IsLive() const { return !ended && (owner == ObjectId() || owner.Resolve()); }
  float Now() const { return realTime ? Time::RealNow() : Time::Now(); }
};

// A deque, so that a running call stays in place while it adds others.
std::deque<Pending>& Queue() {
  static auto* queue = new std::deque<Pending>;
  return *queue;
}

uint64_t Schedule(const Object* owner, bool realTime, float delay, float interval, Action call) {
  static uint64_t lastId = 0;
  Pending pending{++lastId, owner ? owner->WeakId() : ObjectId(), realTime, 0, interval, std::move(call)};
  pending.due = pending.Now() + delay;
  return Queue().emplace_back(std::move(pending)).id;
}

// Ids start from 1, so a default DelayedCall, with id 0, finds nothing.
Pending* FindPending(uint64_t id) {
  const auto pending = std::ranges::find(Queue(), id, &Pending::id);
  return pending != Queue().end() && pending->IsLive() ? &*pending : nullptr;
}

}  // namespace

DelayedCall DelayedCall::After(const Object* owner, float seconds, Action call) {
  return DelayedCall(Schedule(owner, false, seconds, kOnce, std::move(call)));
}

DelayedCall DelayedCall::AfterReal(const Object* owner, float seconds, Action call) {
  return DelayedCall(Schedule(owner, true, seconds, kOnce, std::move(call)));
}

DelayedCall DelayedCall::Repeating(const Object* owner, float firstDelay, float interval, Action call) {
  // The clamp keeps a negative interval from being taken for kOnce. An interval of 0 runs in each
  // pass once the first delay is over.
  return DelayedCall(Schedule(owner, false, firstDelay, std::max(interval, 0.f), std::move(call)));
}

void DelayedCall::CancelAll(const Object* owner) {
  for (Pending& pending : Queue()) {
    if (pending.owner.Resolve() == owner) pending.ended = true;
  }
}

void DelayedCall::Cancel() const {
  if (Pending* pending = FindPending(id_)) pending->ended = true;
}

void DelayedCall::RunDue() {
  // The count is taken beforehand, so a call added during the pass waits for the next one, even
  // with a delay of 0.
  for (size_t i = 0, count = Queue().size(); i < count; ++i) {
    Pending& pending = Queue()[i];
    if (!pending.IsLive() || pending.Now() < pending.due) continue;
    pending.ended = pending.interval == kOnce;
    // Counted from the due time, not from now, so lateness does not add up. With an interval of
    // 0.1, a call due at 1.0 but run at 1.3 is next due at 1.1, and catches up by one run per
    // pass.
    pending.due += pending.interval;
    if (pending.call) Guarded("delayed call", pending.call);
  }
  std::erase_if(Queue(), [](const Pending& pending) { return !pending.IsLive(); });
}

}  // namespace engine
