#include "engine/services/local/LocalService.h"

#include "engine/base/OrderedMap.h"
#include "engine/scene/timing/DelayedCall.h"

namespace engine {
namespace {

// More than nothing, so that an answer never comes in the frame of its request.
constexpr float kPromptSeconds = 0.01f;

OrderedMap<std::string, ServiceFault> faults;

}  // namespace

void LocalService::SetFault(const std::string& service, ServiceFault fault) { faults.Set(service, fault); }

ServiceFault LocalService::FaultOf(const std::string& service) { return faults.GetOr(service, ServiceFault::None); }

void LocalService::Answer(const Action& answer) const {
  const ServiceFault fault = FaultOf(name_);
  const float delay = fault == ServiceFault::Late ? kLateSeconds : kPromptSeconds;
  DelayedCall::AfterReal(this, delay, answer);
  if (fault == ServiceFault::Doubled) DelayedCall::AfterReal(this, delay, answer);
}

}  // namespace engine
