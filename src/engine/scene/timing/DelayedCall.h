#pragma once

#include <cstdint>

#include "engine/base/Handle.h"

namespace engine {

// A call that waits for its time. It ends with its owner, but goes on while the owner is only inactive; with a null
// owner it always runs. A delay of 0 means the next pass of the frame loop. Dropping this value does not cancel it.
class DelayedCall {
 public:
  DelayedCall() = default;

  static DelayedCall After(const Object* owner, float seconds, Action call);
  static DelayedCall AfterReal(const Object* owner, float seconds, Action call);
  static DelayedCall Repeating(const Object* owner, float firstDelay, float interval, Action call);
  static void CancelAll(const Object* owner);

  void Cancel() const;

  // For Frame.
  static void RunDue();

 private:
  explicit DelayedCall(uint64_t id) : id_(id) {}

  uint64_t id_ = 0;
};

}  // namespace engine
