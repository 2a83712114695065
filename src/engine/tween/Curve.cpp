/*
 * Reads keyed curves from data and evaluates them. Read turns the accepted forms of data into one
 * list of keys in rising time, and Linear sets the tangents that make segments straight. Evaluate
 * first brings a time outside the keys back into their span, then finds the two keys around it and
 * blends them with Hermite.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// For keys from 0 to 10, a time of 12 gives 10 with Clamp, 2 with Loop and 8 with PingPong, which
// repeats over twice the span and mirrors the second half. A single key has no span to repeat, so
// it clamps.
float Wrap(CurveWrap wrap, float time, float start, float end) {
  const float span = end - start;
  if (wrap == CurveWrap::Clamp || span <= 0) return Clamp(time, start, end);
  if (wrap == CurveWrap::Loop) return start + Repeat(time - start, span);
  return end - std::abs(Repeat(time - start, 2 * span) - span);
}

// Flat tangents leave only the smoothstep term. With both tangents equal to the slope between the
// keys, the sum reduces to a straight line.
float Hermite(const CurveKey& from, const CurveKey& to, float time) {
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

std::vector<CurveKey> ReadKeys(const Data& list) {
  if (!list.IsList()) list.Fail("expected a list of keys");
  std::vector<CurveKey> keys;
  for (const Data& item : list.Items()) {
    const std::vector<Data>& numbers = item.Items();
    if (numbers.size() != 2 && numbers.size() != 4) item.Fail("a key is [time, value] or [time, value, in, out]");
    CurveKey key{numbers[0].AsFloat(), numbers[1].AsFloat()};
    if (numbers.size() == 4) {
      key.inTangent = numbers[2].AsFloat();
      key.outTangent = numbers[3].AsFloat();
    }
    // Equal times fail too, since Linear divides by the difference.
    if (!keys.empty() && key.time <= keys.back().time) item.Fail("the times of the keys must rise");
    keys.push_back(key);
  }
  return keys;
}

}  // namespace

void Describe(EnumBuilder<CurveWrap>& type) {
  using enum CurveWrap;
  type.Values<Clamp, Loop, PingPong>();
}

void CurveKey::Describe(TypeBuilder<CurveKey>& type) {
  type.Fields<&CurveKey::time, &CurveKey::value, &CurveKey::inTangent, &CurveKey::outTangent>();
}

void Curve::Describe(TypeBuilder<Curve>& type) {
  type.Fields<&Curve::keys, &Curve::preWrap, &Curve::postWrap>();
  type.Reader<&Curve::Read>();
}

void Curve::Read(const Data& data, DataReader& reader) {
  if (data.IsList()) {
    *this = Linear(ReadKeys(data));
    return;
  }
  data.ExpectKeys({"linear", "smooth", "keys", "preWrap", "postWrap"});
  if (const Data* linear = data.Find("linear")) {
    *this = Linear(ReadKeys(*linear));
  } else {
    keys = ReadKeys(data.At(data.Find("smooth") ? "smooth" : "keys"));
  }
  // The wraps are read after the keys, because assigning the result of Linear resets both to
  // Clamp.
  if (const Data* wrap = data.Find("preWrap")) reader.Read(preWrap, *wrap);
  if (const Data* wrap = data.Find("postWrap")) reader.Read(postWrap, *wrap);
}

Curve Curve::Linear(std::vector<CurveKey> keys) {
  for (size_t i = 1; i < keys.size(); ++i) {
    const float slope = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    keys[i - 1].outTangent = keys[i].inTangent = slope;
  }
  return {std::move(keys)};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const float start = keys.front().time;
  if (time < start) time = Wrap(preWrap, time, start, EndTime());
  if (time > EndTime()) time = Wrap(postWrap, time, start, EndTime());

  // Finds the first key later than the time, so the segment handed to Hermite has a positive
  // length. At exactly the end time there is none, and the last value holds, even with Loop.
  const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  return Hermite(next[-1], *next, time);
}

}  // namespace engine
