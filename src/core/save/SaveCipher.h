#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/assets/Asset.h"
#include "engine/storage/Cipher.h"

namespace VellPackage {

// The setting that holds the key and the initialisation vector of the save files, eight ASCII characters each. Since a
// save reads only with the values that it was written with, `check` holds a probe enciphered with them: a setting of
// other values is told at the start, and no save is taken for damaged for its sake.
class SaveCipher : public Asset {
 public:
  static void Describe(TypeBuilder<SaveCipher>& type);
  // Reports a missing or malformed setting and gives none.
  static std::optional<DesCipher> Load();

  std::string encryptKey1;
  std::string encryptKey2;
  // The probe, in Base64.
  std::string check;

  // Reports values of the wrong length, or other than those that `check` was made with.
  void CheckValues() const;

 private:
  std::optional<DesCipher> Cipher() const;
};

}  // namespace VellPackage
