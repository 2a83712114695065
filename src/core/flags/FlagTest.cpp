/*
 * Makes the component the store of its own Flag member, then sets flags on a repeating timer.
 */
#include "core/flags/FlagTest.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void FlagTest::Describe(TypeBuilder<FlagTest>& type) {
  type.Base<Component>();
  type.Field<&FlagTest::flag>();
}

void FlagTest::OnStart() {
  constexpr float kFirstDelay = 1;
  constexpr float kInterval = 2;
  flags.Init(this);
  DelayedCall::Repeating(this, kFirstDelay, kInterval, [this] { SetNextFlag(); });
}

void FlagTest::SetNextFlag() {
  // The first call sets "a0" to 0, which stores nothing; the first entry is "a1" with 1, two
  // seconds later.
  flags.SetFlag("a" + std::to_string(counter), counter);
  ++counter;
}

}  // namespace VellPackage
