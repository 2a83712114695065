/*
 * Lists for reflection the envelope's members: the retry field, both times and the body.
 */
#include "core/save/FileData.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void FileData::Describe(TypeBuilder<FileData>& type) {
  using T = FileData;
  type.Fields<&T::correctField, &T::readTime, &T::writeTime, &T::fileBody>();
}

}  // namespace VellPackage
