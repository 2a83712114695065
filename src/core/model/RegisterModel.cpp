/*
 * Registers the four base classes of the model kinds, whose OnLoad methods look up assets,
 * components or subclasses by these types.
 */
#include "core/model/Model.h"
#include "core/model/ModelList.h"
#include "core/model/ModelOnScene.h"
#include "core/model/ModelStable.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void RegisterModel() {
  Register<ModelBase>();
  Register<ModelListBase>();
  Register<ModelStableBase>();
  Register<ModelOnSceneBase>();
}

}  // namespace VellPackage
