/*
 * Describes the small value types that saves hold, and does the picking within a Range and the
 * reading of a colour.
 */
#include "core/events/Values.h"

#include "engine/assets/data/Data.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void Range::Describe(TypeBuilder<Range>& type) { type.Fields<&Range::min, &Range::max>(); }
float Range::Lerp(float lerp) const { return engine::Lerp(min, max, lerp); }
float Range::PickRand() const { return Random::Range(min, max); }
// Floors rather than truncates, which matters below zero: a pick of -0.5 gives -1. For the bounds
// 1 and 3 the results are 1 and 2, and 3 only when the pick is exactly 3.
int Range::PickRandInt() const { return FloorToInt(PickRand()); }

void VellColor::Describe(TypeBuilder<VellColor>& type) {
  using T = VellColor;
  type.Fields<&T::r, &T::g, &T::b, &T::a>();
  type.Reader<&T::Read>();
}

void VellColor::Read(const Data& data, DataReader&) { SetColor(data.AsColor()); }

void VellVector3::Describe(TypeBuilder<VellVector3>& type) {
  using T = VellVector3;
  type.Fields<&T::x, &T::y, &T::z>();
}

}  // namespace VellPackage
