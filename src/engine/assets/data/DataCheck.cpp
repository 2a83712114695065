/*
 * Loads every data file found, and first compares the described base chains with what IsA says.
 */
#include "engine/assets/data/DataCheck.h"

#include "engine/assets/Resources.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// A Describe that forgets Base<>() would silently lose the inherited fields and methods.
void CheckBases(const TypeInfo& type) {
  for (const TypeInfo* other : Types::All()) {
    const size_t inherited = other->base ? other->base->fields.size() : 0;
    // A type that adds neither methods nor fields to its base has nothing to lose, so it is
    // skipped.
    if ((other->methods.empty() && other->fields.size() == inherited) || !type.IsA(*other)) continue;
    // IsA holds by now, so a walk that ends without meeting `other` shows a gap.
    const TypeInfo* named = &type;
    while (named && named != other) named = named->base;
    if (!named) ReportFault(type.name + " is not described as a kind of " + other->name);
  }
}

}  // namespace

void LoadAllData() {
  for (const TypeInfo* type : Types::All()) {
    if (type->kind == TypeKind::Class) CheckBases(*type);
  }
  for (const std::string& path : DataFiles::List("")) Guarded(path, [&] { Resources::Find(path); });
}

}  // namespace engine
