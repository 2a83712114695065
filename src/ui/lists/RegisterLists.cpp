/*
 * Registers the scroll and sibling components; UIElementList is no component and so has no line
 * here.
 */
#include "engine/reflect/TypeBuilder.h"
#include "ui/lists/ScrollIndicator.h"
#include "ui/lists/ScrollSnap.h"
#include "ui/lists/Sibling.h"

namespace VellPackage {

void RegisterLists() {
  Register<ScrollIndicator>();
  Register<ScrollSnap>();
  Register<Sibling>();
  Register<SiblingUpdatable>();
}

}  // namespace VellPackage
