/*
 * Runs coroutines as tasks, each a chain in which a routine may await another. Start runs a task
 * to its first wait, which is stored in the task; Resume then continues the innermost routine in
 * the pass where that wait is due. Stopping only sets a flag, and Resume frees ended tasks after
 * its loop, as a coroutine must not be destroyed while it runs.
 */
#include "engine/scene/timing/Routine.h"

#include "engine/base/Fault.h"
#include "engine/scene/Component.h"
#include "engine/scene/timing/Time.h"

namespace engine {

// A started routine with the chain of routines that it awaits.
struct RoutineTask {
  // `root` must be declared before `current`, which reads the handle from it. The promise keeps a
  // plain pointer to this task, so the task must not move in memory.
  RoutineTask(Component& owner, Routine routine) : owner(&owner), root(std::move(routine)), current(root.coroutine_) {
    current.promise().task = this;
  }

  bool IsRunning() const { return !stopped && owner; }

  bool IsDue(Routines::Pass pass) const {
    using enum Wait::Kind;
    if (wait.kind == EndOfFrame) return pass == Routines::Pass::EndOfFrame;
    if (wait.kind == FixedStep) return pass == Routines::Pass::FixedStep;
    // A wait begun in this frame is not due before the next: WaitFrame in the Update of frame 10
    // continues in frame 11. The two kinds above skip this test, so WaitEndOfFrame in Update ends
    // in the same frame.
    if (pass != Routines::Pass::Frame || Time::FrameCount() == waitFrame) return false;
    if (wait.kind == Seconds) return Time::Now() >= waitEnd;
    if (wait.kind == RealSeconds) return Time::RealNow() >= waitEnd;
    return wait.kind == Frame || wait.condition();
  }

  Handle<Component> owner;
  Routine root;
  Routine::Coroutine current;  // The innermost routine.
  Wait wait;
  int64_t waitFrame = 0;
  float waitEnd = 0;
  bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>>& Tasks() {
  static auto* tasks = new std::vector<std::shared_ptr<RoutineTask>>;
  return *tasks;
}

}  // namespace

// Runs when a routine has finished. The outermost one ends the task; an inner one passes control
// straight to its caller, unless the task was stopped meanwhile. The no-op handle returns control
// to whoever called resume.
std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Coroutine self) noexcept {
  promise_type& promise = self.promise();
  if (!promise.caller) promise.task->stopped = true;
  if (promise.task->stopped) return std::noop_coroutine();
  return promise.task->current = promise.caller;
}

// An exception ends the whole chain, as the stopped flag keeps the callers from continuing. The
// bare throw raises the current exception again inside Guarded, so that it is reported there.
void Routine::promise_type::unhandled_exception() {
  task->stopped = true;
  Guarded(task->owner ? "routine on " + task->owner->GetNode()->Path() : "routine", [] { throw; });
}

Routine::Routine(Routine&& other) noexcept
    : coroutine_(std::exchange(other.coroutine_, nullptr)), name_(std::move(other.name_)) {}

Routine::~Routine() {
  // An awaited temporary lives in its caller's frame, so destroying the root frees the inner
  // routines too.
  if (coroutine_) coroutine_.destroy();
}

Routine Routine::Named(std::string name) && {
  name_ = std::move(name);
  return std::move(*this);
}

// The awaited routine joins the caller's task and starts at once, without losing a frame.
std::coroutine_handle<> Routine::await_suspend(Coroutine caller) {
  promise_type& promise = coroutine_.promise();
  promise.caller = caller;
  promise.task = caller.promise().task;
  if (!promise.task->IsRunning()) return std::noop_coroutine();
  return promise.task->current = coroutine_;
}

void Wait::await_suspend(Routine::Coroutine routine) const {
  RoutineTask& task = *routine.promise().task;
  task.wait = *this;
  task.waitFrame = Time::FrameCount();
  // WaitSeconds(2) at 10.5 ends in the first Frame pass at 12.5 or later.
  task.waitEnd = (kind == Kind::RealSeconds ? Time::RealNow() : Time::Now()) + seconds;
}

Wait WaitFrame() { return Wait(Wait::Kind::Frame); }
Wait WaitEndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
Wait WaitFixedStep() { return Wait(Wait::Kind::FixedStep); }
Wait WaitSeconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
Wait WaitRealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }

Wait WaitUntil(std::function<bool()> condition) {
  Wait wait(Wait::Kind::Condition);
  wait.condition = std::move(condition);
  return wait;
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->stopped = true;
}

std::string RoutineHandle::Name() const {
  const auto task = task_.lock();
  return task ? task->root.Name() : "";
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  if (!owner.IsAlive() || !owner.GetNode()->IsActive()) return {};
  owner.hasRoutines_ = true;
  // A copy of the pointer, not a reference: the first step may start other routines and make the
  // vector move its elements.
  const auto task = Tasks().emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine)));
  task->current.resume();
  return RoutineHandle(task);
}

void Routines::StopAll(const Component& owner) {
  for (const auto& task : Tasks()) {
    if (task->owner == &owner) task->stopped = true;
  }
}

void Routines::Resume(Pass pass) {
  // A routine started during the pass has had its first step already.
  for (size_t i = 0, count = Tasks().size(); i < count; ++i) {
    RoutineTask& task = *Tasks()[i];
    if (!task.IsRunning()) continue;
    bool due = false;
    // A condition that throws ends its own routine, and the others go on.
    if (!Guarded("routine condition", [&] { due = task.IsDue(pass); })) task.stopped = true;
    if (due) task.current.resume();
  }
  std::erase_if(Tasks(), [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace engine
