#pragma once

#include <array>
#include <memory>
#include <type_traits>

namespace engine {

// A coarse model, for what is seen small, has half the sides and lacks the tiniest parts. Its bones are the fine one's.
enum class MeshDetail { Fine, Coarse };

// One value for each detail, made on first need.
template <class T>
class PerDetail {
 public:
  // `make` returns what the value is made of, or the value itself as a `std::unique_ptr<T>`.
  template <class Make>
  const T& Get(MeshDetail detail, Make make) {
    std::unique_ptr<T>& value = values_[static_cast<size_t>(detail)];
    if (value) return *value;
    if constexpr (std::is_same_v<decltype(make()), std::unique_ptr<T>>) {
      value = make();
    } else {
      value = std::make_unique<T>(make());
    }
    return *value;
  }
  void Clear() { values_ = {}; }

 private:
  std::array<std::unique_ptr<T>, 2> values_;
};

}  // namespace engine
