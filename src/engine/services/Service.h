#pragma once

#include <memory>
#include <utility>

namespace engine {

// The base of a platform service's interface, which keeps the implementation in use. The interface supplies
// `static std::unique_ptr<Interface> MakeLocal()`.
template <class Interface>
class Service {
 public:
  virtual ~Service() = default;

  // The local implementation, unless another was installed.
  static Interface& Get() {
    if (!installed_) installed_ = Interface::MakeLocal().release();
    return *installed_;
  }
  static void Install(std::unique_ptr<Interface> service) { delete std::exchange(installed_, service.release()); }

 private:
  // Never destroyed, so that it can be called at any point of shutting down.
  static inline Interface* installed_ = nullptr;
};

}  // namespace engine
