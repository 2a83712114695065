/*
 * Loads the state assets of the folder "Model" and runs Init on each, which resets it and
 * publishes its Instance.
 */
#include "core/model/ModelStable.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void ModelStableBase::Describe(TypeBuilder<ModelStableBase>& type) {
  type.Base<Asset>();
  type.Folder("Model");
}

void ModelStableBase::OnLoad() {
  for (auto* state : Assets::LoadAll<ModelStableBase>("Model")) Guarded(state->AssetName(), [&] { state->Init(); });
}

}  // namespace VellPackage
