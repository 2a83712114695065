#pragma once

#include <string>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {
class StateMachine;
}

namespace drive {

// Stands in for the game flow and notes which of the given events it was sent.
class FlowProbe {
 public:
  explicit FlowProbe(const std::vector<std::string>& events);

  // The last of them since the previous call; empty for none.
  std::string Take();

 private:
  engine::Handle<engine::StateMachine> machine_;
};

}  // namespace drive
