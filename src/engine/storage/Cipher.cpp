/*
 * Enciphers and deciphers whole buffers in place with Nettle's DES, and turns bytes into Base64
 * text and back. Create checks the sizes, so the later steps can rely on a full key and vector.
 * Malformed input to either decoder gives none rather than partial bytes.
 */
#include "engine/storage/Cipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>

namespace engine {
namespace {

des_ctx KeySchedule(const Bytes& key) {
  des_ctx schedule;
  des_set_key(&schedule, key.data());  // its answer only flags weak keys, which work like any other
  return schedule;
}

// Nettle's CBC functions pass the schedule as an untyped pointer, so these two wrappers restore
// its type.
void EncryptBlocks(const void* schedule, size_t length, uint8_t* to, const uint8_t* from) {
  des_encrypt(static_cast<const des_ctx*>(schedule), length, to, from);
}

void DecryptBlocks(const void* schedule, size_t length, uint8_t* to, const uint8_t* from) {
  des_decrypt(static_cast<const des_ctx*>(schedule), length, to, from);
}

}  // namespace

std::optional<DesCipher> DesCipher::Create(std::string_view key, std::string_view vector) {
  if (key.size() != DES_KEY_SIZE || vector.size() != DES_BLOCK_SIZE) return std::nullopt;
  return DesCipher(key, vector);
}

DesCipher::DesCipher(std::string_view key, std::string_view vector)
    : key_(key.begin(), key.end()), vector_(vector.begin(), vector.end()) {}

Bytes DesCipher::Encipher(Bytes plain) const {
  // From 1 to 8 bytes are added, each holding that number: 13 bytes get three 3s, and 16 get eight
  // 8s, so that Decipher can tell padding from data.
  const size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
  plain.insert(plain.end(), padding, static_cast<uint8_t>(padding));
  const des_ctx schedule = KeySchedule(key_);
  // CBC overwrites the vector it is given as it goes, so it works on a copy and the next call
  // starts from the same vector.
  Bytes chain = vector_;
  cbc_encrypt(&schedule, EncryptBlocks, DES_BLOCK_SIZE, chain.data(), plain.size(), plain.data(), plain.data());
  return plain;
}

std::optional<Bytes> DesCipher::Decipher(Bytes enciphered) const {
  if (enciphered.empty() || enciphered.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
  const des_ctx schedule = KeySchedule(key_);
  Bytes chain = vector_;
  Bytes plain = std::move(enciphered);
  cbc_decrypt(&schedule, DecryptBlocks, DES_BLOCK_SIZE, chain.data(), plain.size(), plain.data(), plain.data());

  const uint8_t padding = plain.back();
  // The range is checked before the count below, which would otherwise step back past the last
  // block.
  if (padding == 0 || padding > DES_BLOCK_SIZE) return std::nullopt;
  if (std::count(plain.end() - padding, plain.end(), padding) != padding) return std::nullopt;
  plain.resize(plain.size() - padding);
  return plain;
}

std::string EncodeBase64(ByteView bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), bytes.data());
  return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
  Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
  size_t length = bytes.size();
  base64_decode_ctx decoder;
  base64_decode_init(&decoder);
  if (!base64_decode_update(&decoder, &length, bytes.data(), text.size(), text.data())) return std::nullopt;
  if (!base64_decode_final(&decoder)) return std::nullopt;
  // The buffer was sized for the longest possible result; this cuts it to the bytes decoded.
  bytes.resize(length);
  return bytes;
}

}  // namespace engine
