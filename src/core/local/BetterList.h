#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace VellPackage {

// A list that keeps its buffer, and the elements' own storage, when it is cleared; for lists that are refilled often.
template <class T>
class BetterList {
 public:
  std::vector<T> buffer;
  int size = 0;

  T& operator[](int index) { return buffer.at(index); }
  const T& operator[](int index) const { return buffer.at(index); }
  auto begin() const { return buffer.begin(); }
  auto end() const { return buffer.begin() + size; }

  void Add(T item) {
    constexpr int kSmallestBuffer = 32;
    if (size == std::ssize(buffer)) buffer.resize(std::max(size * 2, kSmallestBuffer));
    buffer[size++] = std::move(item);
  }

  // An index outside the list appends.
  void Insert(int index, T item) {
    const bool inside = Holds(index);
    Add(std::move(item));
    if (inside) std::rotate(buffer.begin() + index, buffer.begin() + size - 1, buffer.begin() + size);
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }

  void RemoveAt(int index) {
    if (!Holds(index)) return;
    std::move(buffer.begin() + index + 1, buffer.begin() + size, buffer.begin() + index);
    buffer[--size] = T();
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  int IndexOf(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  T Pop() { return size > 0 ? std::exchange(buffer[--size], T()) : T(); }

  void Clear() { size = 0; }

  void Release() {
    Clear();
    Trim();
  }

  void Trim() {
    buffer.resize(size);
    buffer.shrink_to_fit();
  }

  const std::vector<T>& ToArray() {
    Trim();
    return buffer;
  }

  // Stable. `compare(a, b)` is positive when a belongs after b.
  template <class Compare>
  void Sort(Compare compare) {
    std::stable_sort(buffer.begin(), buffer.begin() + size, [&](const T& a, const T& b) { return compare(b, a) > 0; });
  }

 private:
  bool Holds(int index) const { return index >= 0 && index < size; }
};

}  // namespace VellPackage
