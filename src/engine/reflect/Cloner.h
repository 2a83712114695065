#pragma once

#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Copies values field by field. Records are copied deeply, and one that is reached twice is copied once.
class Cloner {
 public:
  enum class Fields { All, Saved };

  explicit Cloner(Fields fields) : fields_(fields) {}

  // Handles to `original` come out as handles to `copy`; other handles keep their target.
  void Redirect(const Object* original, Object* copy) { redirects_[original] = copy; }
  void Copy(const TypeInfo& type, void* target, const void* source);
  // A new copy of the value, of its run-time type.
  std::shared_ptr<void> CopyShared(const TypeInfo& type, const void* source);

 private:
  void CopyFields(const TypeInfo& type, void* target, void* source);
  void CopyItems(const TypeInfo& type, void* target, void* source);
  Object* Redirected(Object* object) const;

  Fields fields_;
  std::unordered_map<const Object*, Object*> redirects_;
  std::unordered_map<const void*, std::shared_ptr<void>> copies_;
};

// What saving and loading the record would give.
template <class T>
Ref<T> Clone(const Ref<T>& record) {
  if (!record) return nullptr;
  const std::shared_ptr<void> copy = Cloner(Cloner::Fields::Saved).CopyShared(TypeOf<T>(), AddressOf(*record));
  return Ref<T>(std::shared_ptr<T>(copy, ValueAt<T>(copy.get())));
}

}  // namespace engine
