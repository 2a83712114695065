/*
 * Reads a track's keys from data and gives the value at a moment between them. The constructor
 * reads the keys, checks them and only then fits slopes, which divide by the time between
 * neighbours. At needs at least one key, and rising times for its binary search.
 */
#include "engine/animation/Keyframes.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/assets/data/Data.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

using Keys = TrackKind::Keys;

Vec4 ReadValue(const Data& data, Keys keys) {
  switch (keys) {
    case Keys::Vector: return {data.AsVec3(), 0};
    case Keys::Switch: return Vec4(data.AsBool());
    case Keys::Color: {
      const Color color = data.AsColor();
      return {color.r, color.g, color.b, color.a};
    }
    default: return Vec4(data.AsFloat());
  }
}

// For a Vector, [1, 2, 3] is one value and [[0, 0, 0], [1, 0, 0]] is two keys; for a Number, [1,
// 2, 3] is three keys.
bool IsOneValue(const Data& data, Keys keys) {
  const bool valuesAreLists = keys == Keys::Vector || keys == Keys::Color;
  return data.IsScalar() || (valuesAreLists && data.IsList() && !data.Items().empty() && data.Items()[0].IsNumber() &&
                             data.Items().back().IsNumber());
}

// The harmonic mean of two slopes, or flat at a turning point: the curve then never passes beyond a key.
Vec4 SlopeBetween(const Vec4& before, const Vec4& after) {
  Vec4 slope(0);
  for (int i = 0; i < slope.length(); ++i) {
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5, nearer the flatter one. Opposite signs or a zero leave
    // 0.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

}  // namespace

void Describe(EnumBuilder<Interpolation>& type) {
  using enum Interpolation;
  type.Values<Smooth, Linear, Step>();
}

Keyframes::Keyframes(const Data& data, Keys keys, Interpolation interpolation, float length, bool loops)
    : interpolation_(keys == Keys::Switch ? Interpolation::Step : interpolation) {
  ReadKeys(data, keys, length);
  if (keys_.empty()) data.Fail("a track needs a key");
  // Equal times fail too. A list without a length has spacing 0, so its second key falls on the
  // first.
  if (std::ranges::adjacent_find(keys_, std::greater_equal(), &Key::time) != keys_.end()) {
    data.Fail(data.IsList() ? "a list of keys needs the clip's `length`" : "the times of the keys must rise");
  }
  FitSlopes(loops);
}

Vec4 Keyframes::At(float seconds) const {
  const auto next = std::ranges::upper_bound(keys_, seconds, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys_.end() || interpolation_ == Interpolation::Step) return last.value;
  const float span = next->time - last.time;
  const float t = (seconds - last.time) / span;
  if (interpolation_ == Interpolation::Linear) return glm::mix(last.value, next->value, t);
  // The slopes' part of a cubic Hermite curve. It is 0 at both keys, so the curve still meets
  // their values.
  const Vec4 bend = (last.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
  return glm::mix(last.value, next->value, t * t * (3 - 2 * t)) + bend;
}

void Keyframes::ReadKeys(const Data& data, Keys keys, float length) {
  if (IsOneValue(data, keys)) return keys_.push_back({0, ReadValue(data, keys)});
  // Five items over 2 seconds lie 2 / 4 = 0.5 apart, the last at 2. A single item divides by 1,
  // not 0.
  const float spacing = length / std::max<float>(1, data.Items().size() - 1.f);
  for (const Data& item : data.Items()) {
    const float time = data.IsMap() ? item.Derive(Data::Kind::Scalar, item.Key()).AsFloat() : keys_.size() * spacing;
    keys_.push_back({time, ReadValue(item, keys)});
  }
}

void Keyframes::FitSlopes(bool loops) {
  // The end keys keep slope 0, so a smooth track that does not loop eases in and out.
  for (size_t i = 1; i + 1 < keys_.size(); ++i) keys_[i].slope = SlopeBetween(SlopeAfter(i - 1), SlopeAfter(i));
  if (loops && keys_.size() > 1) {
    keys_.front().slope = keys_.back().slope = SlopeBetween(SlopeAfter(keys_.size() - 2), SlopeAfter(0));
  }
}

Vec4 Keyframes::SlopeAfter(size_t index) const {
  return (keys_[index + 1].value - keys_[index].value) / (keys_[index + 1].time - keys_[index].time);
}

}  // namespace engine
