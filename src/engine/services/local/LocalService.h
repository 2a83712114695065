#pragma once

#include <string>

#include "engine/base/Handle.h"

namespace engine {

// How a local service misbehaves, when a test or the driver asks it to.
enum class ServiceFault {
  None,
  Fail,     // Refuses every request.
  Doubled,  // Gives every answer twice.
  Late,     // Answers after LocalService::kLateSeconds.
};

// The base of the implementations that stand in for a platform's services on this machine.
class LocalService : public Object {
 public:
  static constexpr float kLateSeconds = 20;

  // By the service's name: "store", "adverts", "analytics", "country", "games", "network".
  static void SetFault(const std::string& service, ServiceFault fault);
  static ServiceFault FaultOf(const std::string& service);

 protected:
  explicit LocalService(std::string name) : name_(std::move(name)) {}

  bool IsFailing() const { return FaultOf(name_) == ServiceFault::Fail; }
  // Runs `answer` on a later frame, whatever the time scale.
  void Answer(const Action& answer) const;

 private:
  std::string name_;
};

}  // namespace engine
