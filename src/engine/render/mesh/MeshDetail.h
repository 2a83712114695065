#pragma once

#include <array>
#include <memory>

namespace engine {

// A coarse model, for what is seen small, has half the sides and lacks the tiniest parts. Its bones are the fine one's.
enum class MeshDetail { Fine, Coarse };

// One value for each detail, made on first need.
template <class T>
class PerDetail {
 public:
  template <class Make>
  const T& Get(MeshDetail detail, Make make) {
    std::unique_ptr<T>& value = values_[static_cast<size_t>(detail)];
    if (!value) value = std::make_unique<T>(make());
    return *value;
  }
  void Clear() { values_ = {}; }

 private:
  std::array<std::unique_ptr<T>, 2> values_;
};

}  // namespace engine
