#include "core/save/SaveCipher.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void SaveCipher::Describe(TypeBuilder<SaveCipher>& type) {
  type.Base<Asset>();
  type.Folder("Pref");
  type.Fields<&SaveCipher::encryptKey1, &SaveCipher::encryptKey2>();
  type.Check<&SaveCipher::Cipher>();
}

std::optional<DesCipher> SaveCipher::Load() {
  const SaveCipher* setting = Assets::Get<SaveCipher>("SaveCipher");
  return setting ? setting->Cipher() : std::nullopt;
}

std::optional<DesCipher> SaveCipher::Cipher() const {
  std::optional<DesCipher> cipher = DesCipher::Create(encryptKey1, encryptKey2);
  if (!cipher) ReportFault("encryptKey1 and encryptKey2 need eight characters each");
  return cipher;
}

}  // namespace VellPackage
