#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/assets/Asset.h"
#include "engine/storage/Cipher.h"

namespace VellPackage {

// The setting that holds the key and the initialisation vector of the save files, eight ASCII characters each.
class SaveCipher : public Asset {
 public:
  static void Describe(TypeBuilder<SaveCipher>& type);
  // Reports a missing or malformed setting and gives none.
  static std::optional<DesCipher> Load();

  std::string encryptKey1;
  std::string encryptKey2;

 private:
  std::optional<DesCipher> Cipher() const;
};

}  // namespace VellPackage
