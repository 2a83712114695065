/*
 * Turns the two key strings of the setting into a DES cipher, both for callers of Load and for the
 * check that also runs at the start. Load does not compare against the probe; only CheckValues
 * does.
 */
#include "core/save/SaveCipher.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

void SaveCipher::Describe(TypeBuilder<SaveCipher>& type) {
  type.Base<Asset>();
  type.Folder("Pref");
  type.Fields<&SaveCipher::encryptKey1, &SaveCipher::encryptKey2, &SaveCipher::check>();
  type.Check<&SaveCipher::CheckValues>(CheckedBy::AlsoStart);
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

void SaveCipher::CheckValues() const {
  constexpr std::string_view kProbe = "softball";
  const std::optional<DesCipher> cipher = Cipher();
  // Without a cipher the comparison is skipped, since Cipher has already reported the fault. A new
  // probe text or new keys need a new check value.
  if (cipher && EncodeBase64(cipher->Encipher(Bytes(kProbe.begin(), kProbe.end()))) != check) {
    ReportFault("encryptKey1 and encryptKey2 are not the values that check was made with, which the saves need");
  }
}

}  // namespace VellPackage
