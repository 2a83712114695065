#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Ref.h"
#include "engine/base/clock/DateTime.h"
#include "engine/reflect/TypeInfo.h"

namespace VellPackage {

// The envelope in which one object graph is saved.
class FileData : public Record {
 public:
  static void Describe(TypeBuilder<FileData>& type);

  FileData() = default;
  explicit FileData(Ref<Object> body) : fileBody(std::move(body)) {}

  std::string correctField;  // changed when a written copy fails to read back, so that the retry writes other bytes
  DateTime readTime;
  DateTime writeTime;
  Ref<Object> fileBody;
};

}  // namespace VellPackage
