#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Bytes.h"

namespace engine {

// DES in CBC mode with PKCS7 padding. It keeps a save from casual editing and is no protection for secrets.
class DesCipher {
 public:
  // None unless the key and the initialisation vector have eight bytes each.
  static std::optional<DesCipher> Create(std::string_view key, std::string_view vector);

  Bytes Encipher(Bytes plain) const;
  // None when the length or the padding is wrong.
  std::optional<Bytes> Decipher(Bytes enciphered) const;

 private:
  DesCipher(std::string_view key, std::string_view vector);

  Bytes key_;
  Bytes vector_;
};

std::string EncodeBase64(ByteView bytes);
// None for text that is not Base64; white space is skipped.
std::optional<Bytes> DecodeBase64(std::string_view text);

}  // namespace engine
