/*
 * Tests each listed price against the wallet on its own, so a balance of 300 covers two prices of
 * 300 and neither is granted.
 */
#include "economy/TuaAddCredit.h"

#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void TuaAddCredit::Describe(TypeBuilder<TuaAddCredit>& type) {
  type.Base<InstantTutorialAction>();
  type.Field<&TuaAddCredit::addCredit>();
}

void TuaAddCredit::Act() {
  if (!Wallet::Instance) return;
  for (const Cost& cost : addCredit) {
    if (!Wallet::Instance->IsExistCredit({cost})) Wallet::Instance->AddCredit({cost});
  }
}

}  // namespace VellPackage
