/*
 * Recurses through a described value, calling OnMember and OnPlain on the way: Value picks a step
 * by kind, and the steps for fields, references and items call back into it. Once a hook has
 * called Stop, the flag is tested before each further step, so the recursion unwinds without
 * another hook. Neither the flag nor the set of referents met is reset between walks.
 */
#include "engine/reflect/SavedWalk.h"

namespace engine {

void SavedWalk::Walk(const TypeInfo& type, void* value) { Fields(type, value, type.name); }

void SavedWalk::Fields(const TypeInfo& type, void* value, const std::string& owner) {
  for (const FieldInfo& field : type.fields) {
    if (stopped_) return;
    if (!field.saved) continue;
    const std::string name = owner + "." + std::string(field.name);
    void* member = field.access(value);
    OnMember(field, value, member, name);
    if (!stopped_) Value(field.type(), member, name);
  }
}

void SavedWalk::Value(const TypeInfo& type, void* value, const std::string& name) {
  switch (type.kind) {
    case TypeKind::Bool:
    case TypeKind::Byte:
    case TypeKind::Short:
    case TypeKind::Int:
    case TypeKind::Long:
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::String:
    case TypeKind::Enum: return OnPlain(type, value, name);
    case TypeKind::Ref: return Referent(type, value, name);
    case TypeKind::Struct:
    case TypeKind::Class: return Fields(type, value, name);
    case TypeKind::List:
    case TypeKind::Optional:
    case TypeKind::Map: return Items(type, value, name);
    // Dates, handles, assets and variants end here: OnMember has told of such a member, but
    // nothing inside it is walked.
    default: return;
  }
}

void SavedWalk::Referent(const TypeInfo& type, void* value, const std::string& name) {
  void* referent = type.access.getShared(value).get();
  // Inserting before going in ends a cycle of references; a second reference to the same address
  // is passed over.
  if (!referent || !seen_.insert(referent).second) return;
  const TypeInfo& element = type.element();
  if (element.kind != TypeKind::Class) return Value(element, referent, name);
  const TypeInfo& actual = TypeOf(*static_cast<Object*>(referent));
  Fields(actual, referent, actual.name);
}

void SavedWalk::Items(const TypeInfo& type, void* value, const std::string& name) {
  const ValueAccess& access = type.access;
  for (size_t i = 0; i < access.size(value) && !stopped_; ++i) {
    if (type.kind == TypeKind::Map) Value(type.key(), access.key(value, i), name + ".key");
    if (!stopped_) Value(type.element(), access.item(value, i), name);
  }
}

}  // namespace engine
