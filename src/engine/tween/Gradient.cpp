/*
 * Reads colour keys from a list and blends between the two keys around a position.
 */
#include "engine/tween/Gradient.h"

#include <algorithm>

#include "engine/assets/data/Data.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void GradientKey::Describe(TypeBuilder<GradientKey>& type) {
  type.Fields<&GradientKey::position, &GradientKey::color>();
}

void Gradient::Describe(TypeBuilder<Gradient>& type) {
  type.Field<&Gradient::keys>();
  type.Reader<&Gradient::Read>();
}

void Gradient::Read(const Data& data, DataReader&) {
  if (!data.IsList()) data.Fail("expected a list of colours");
  // Three colours land on 0, 0.5 and 1. The maximum keeps a single colour from dividing by zero.
  const float evenStep = 1 / std::max(1.f, data.Items().size() - 1.f);
  keys.clear();
  for (const Data& item : data.Items()) {
    const bool placed = item.IsList() && item.Items().size() == 2;
    const GradientKey key = placed ? GradientKey{item.Items()[0].AsFloat(), item.Items()[1].AsColor()}
                                   : GradientKey{keys.size() * evenStep, item.AsColor()};
    // Equal positions pass and make a hard edge, at which Evaluate gives the later colour.
    if (!keys.empty() && key.position < keys.back().position) item.Fail("the positions of the keys must rise");
    keys.push_back(key);
  }
}

Color Gradient::Evaluate(float position) const {
  if (keys.empty()) return Color::White();
  // Finds the first key beyond the position, so the two keys blended below never share a position.
  const auto next = std::ranges::upper_bound(keys, position, {}, &GradientKey::position);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  const GradientKey& last = next[-1];
  return Lerp(last.color, next->color, InverseLerp(last.position, next->position, position));
}

}  // namespace engine
