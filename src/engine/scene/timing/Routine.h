#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Handle.h"

// A routine is a coroutine that the engine continues after each wait:
//
//   Routine Toast::Show(std::string text) {
//     co_await WaitSeconds(2);
//     co_await FadeOut();  // Another routine.
//   }
//   StartRoutine(Show("Saved"));
//
// Write routines as member functions with parameters by value, never as capturing lambdas. Inside a co_await, use no
// braced temporary and no lambda that captures a string or container (GCC 12 destroys those twice).
namespace engine {

class Component;
struct RoutineTask;

class Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    RoutineTask* task = nullptr;
    std::coroutine_handle<promise_type> caller;
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // A display name: `StartRoutine(Show().Named("Show"))`.
  Routine Named(std::string name) &&;
  const std::string& Name() const { return name_; }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Coroutine caller);
  void await_resume() const {}

 private:
  friend struct RoutineTask;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
  std::string name_;
};

// What a routine waits for. It holds no progress, so one can be shared.
struct Wait {
  enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

  Wait(Kind kind = Kind::Frame, float seconds = 0) : kind(kind), seconds(seconds) {}

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Coroutine routine) const;
  void await_resume() const {}

  Kind kind;
  float seconds;
  std::function<bool()> condition;
};

Wait WaitFrame();
Wait WaitEndOfFrame();
Wait WaitFixedStep();
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
Wait WaitUntil(std::function<bool()> condition);

// A started routine. Dropping it leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;
  std::string Name() const;

 private:
  std::weak_ptr<RoutineTask> task_;
};

// Behind Component's routine methods, and Frame.
namespace Routines {

enum class Pass { Frame, FixedStep, EndOfFrame };

RoutineHandle Start(Component& owner, Routine routine);
void StopAll(const Component& owner);
void Resume(Pass pass);

}  // namespace Routines
}  // namespace engine
