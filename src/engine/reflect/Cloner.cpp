/*
 * Copies a value by following its TypeInfo. Copy picks the way by what the type offers: whole
 * assignment, a deep copy for a Ref, a redirected handle, items one by one, or fields one by one.
 * CopyShared and Copy call each other down the graph of records, and copies_ remembers each
 * finished or begun record.
 */
#include "engine/reflect/Cloner.h"

#include "engine/base/Fault.h"

namespace engine {

void Cloner::Copy(const TypeInfo& type, void* target, const void* source) {
  void* const from = const_cast<void*>(source);
  const ValueAccess& access = type.access;
  // Tested first, so a type that has both `assign` and fields, such as Vec3, is copied in one go.
  // A Variant may hold a handle, which still has to be redirected afterwards.
  if (type.assign) {
    type.assign(target, source);
    if (type.kind != TypeKind::Variant) return;
    if (auto* object = std::get_if<Handle<Object>>(static_cast<Variant*>(target))) *object = Redirected(object->Get());
  } else if (type.kind == TypeKind::Ref) {
    access.setShared(target, CopyShared(type.element(), access.getShared(source).get()));
  } else if (type.kind == TypeKind::Handle) {
    access.setObject(target, Redirected(access.getObject(source)));
  } else if (access.item) {
    CopyItems(type, target, from);
  } else {
    CopyFields(type, target, from);
  }
}

std::shared_ptr<void> Cloner::CopyShared(const TypeInfo& type, const void* source) {
  if (!source) return nullptr;
  // Keyed by address and never emptied, so source records must stay alive for as long as the
  // cloner is in use.
  if (const auto known = copies_.find(source); known != copies_.end()) return known->second;

  const bool isObject = type.kind == TypeKind::Class;
  const TypeInfo& actual = isObject ? TypeOf(*static_cast<const Object*>(source)) : type;
  if (!actual.makeShared) Fail(actual.name + " cannot be copied: it is not registered or has no blank constructor");
  // Entered before its contents are copied, so that a record that leads back to itself finds this
  // copy instead of recursing without end.
  const std::shared_ptr<void> copy = copies_[source] = actual.makeShared();
  Copy(actual, copy.get(), source);
  return copy;
}

void Cloner::CopyFields(const TypeInfo& type, void* target, void* source) {
  for (const FieldInfo& field : type.fields) {
    // A skipped field keeps whatever the target already had.
    if (field.saved || fields_ == Fields::All) Copy(field.type(), field.access(target), field.access(source));
  }
}

void Cloner::CopyItems(const TypeInfo& type, void* target, void* source) {
  const ValueAccess& access = type.access;
  const TypeInfo& element = type.element();
  const size_t size = access.size(source);
  const bool isMap = type.kind == TypeKind::Map;
  // A map is emptied and refilled by key, as its items have no place until inserted. Other
  // containers get their size first and are then overwritten by index.
  access.resize(target, isMap ? 0 : size);
  for (size_t i = 0; i < size; ++i) {
    Copy(element, isMap ? access.insert(target, access.key(source, i)) : access.item(target, i),
         access.item(source, i));
  }
}

Object* Cloner::Redirected(Object* object) const {
  const auto redirect = redirects_.find(object);
  return redirect == redirects_.end() ? object : redirect->second;
}

}  // namespace engine
