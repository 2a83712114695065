/*
 * Fills the static tables of the row classes in two passes: each row first enters its table
 * through Assign, and then Init sorts the finished lists by id.
 */
#include "core/model/ModelList.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void ModelListBase::Describe(TypeBuilder<ModelListBase>& type) {
  type.Base<Asset>();
  type.Folder("Model");
  type.Field<&ModelListBase::id>();
}

void ModelListBase::OnLoad() {
  for (ModelListBase* row : Assets::LoadAll<ModelListBase>("Model")) row->Assign();
  for (const TypeInfo* rowType : Types::ConcreteSubclassesOf(TypeOf<ModelListBase>())) {
    // Init is virtual but works on static data, so a temporary object is made just to reach it.
    Guarded(rowType->name, [&] { static_cast<ModelListBase&>(*rowType->makeObject()).Init(); });
  }
}

bool ModelListBase::IsBefore(const ModelListBase* first, const ModelListBase* second) {
  return CompareLinguistic(first->id, second->id) < 0;
}

void ModelListBase::ReportDuplicateId() const {
  ReportFault("the table of " + TypeOf(*this).name + " has a second row with the id \"" + id + "\"");
}

}  // namespace VellPackage
