#pragma once

#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace engine {

// What a curve does outside the span of its keys.
enum class CurveWrap { Clamp, Loop, PingPong };
void Describe(EnumBuilder<CurveWrap>& type);

// A point of a curve with its slopes (value per unit of time) on either side.
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  static void Describe(TypeBuilder<CurveKey>& type);
};

// A value over time: cubic Hermite segments between keys, which are in order of time.
//
//   [[0, 0], [10, 0.3]]                           in data: straight lines through (time, value)
//   {smooth: [[0, 0], [0.5, 1], [1, 0]], postWrap: Loop}     flat at every key
//   {keys: [[0, 0, 0, 2], [1, 1, 0, 0]]}          (time, value, inTangent, outTangent)
struct Curve {
  std::vector<CurveKey> keys;
  CurveWrap preWrap = CurveWrap::Clamp;
  CurveWrap postWrap = CurveWrap::Clamp;

  static void Describe(TypeBuilder<Curve>& type);
  void Read(const Data& data, DataReader& reader);

  // Straight lines through the keys; their tangents are replaced.
  static Curve Linear(std::vector<CurveKey> keys);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace engine
