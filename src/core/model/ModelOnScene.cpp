/*
 * Makes sure that the scene singletons exist, by creating a node for each concrete type that the
 * loaded scenes lack.
 */
#include "core/model/ModelOnScene.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"

namespace VellPackage {

void ModelOnSceneBase::Describe(TypeBuilder<ModelOnSceneBase>& type) { type.Base<Component>(); }

void ModelOnSceneBase::OnLoad() {
  const auto present = Scenes::FindComponents<ModelOnSceneBase>();
  for (const TypeInfo* type : Types::ConcreteSubclassesOf(TypeOf<ModelOnSceneBase>())) {
    // IsA also accepts a subclass, so a scene that holds a derived singleton gets no second one of
    // the base type.
    if (std::ranges::any_of(present, [&](auto singleton) { return singleton && TypeOf(*singleton).IsA(*type); }))
      continue;
    Node::Create("[" + type->fullName + "]")->AddComponent(*type);
  }
}

}  // namespace VellPackage
