/*
 * Loads the assets of the folder "Model" and runs Init on each, which sets the model's static
 * Instance.
 */
#include "core/model/Model.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void ModelBase::Describe(TypeBuilder<ModelBase>& type) {
  type.Base<Asset>();
  type.Folder("Model");
}

void ModelBase::OnLoad() {
  for (ModelBase* model : Assets::LoadAll<ModelBase>("Model")) Guarded(model->AssetName(), [&] { model->Init(); });
}

}  // namespace VellPackage
