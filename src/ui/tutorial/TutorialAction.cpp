/*
 * An instant step acts and reports success within the same call to Next, so it never asks for a
 * repeat.
 */
#include "ui/tutorial/TutorialAction.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void TutorialAction::Describe(TypeBuilder<TutorialAction>& type) {
  type.Base<Component>();
  type.Field<&TutorialAction::chainToNext>();
}

void InstantTutorialAction::Next(EndCallback endCallback) {
  Act();
  if (endCallback) endCallback(true);
}

}  // namespace VellPackage
