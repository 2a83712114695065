/*
 * Passes this component's enabling and disabling on to the listed nodes, skipping handles that
 * hold no node.
 */
#include "ui/widgets/EnableLink.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void EnableLink::Describe(TypeBuilder<EnableLink>& type) {
  type.Base<Component>();
  type.Field<&EnableLink::target>().Optional().Shorthand();
}

void EnableLink::ShowTargets(bool shown) {
  for (Handle<Node> node : target) {
    if (node) node->SetActive(shown);
  }
}

}  // namespace VellPackage
