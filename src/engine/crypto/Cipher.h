#pragma once

#include "engine/base/Bytes.h"

// Any thread may call these. A key of the wrong length, and data that cannot be decoded, are a FormatError.
namespace Engine
{

enum class Cipher
{
    AesEcb, ///< Filled up with zeros, which decryption leaves in place. It takes no IV.
    AesCbc, ///< PKCS7 padding. For both, the key's length picks AES-128, -192 or -256.
    DesCbc  ///< PKCS7 padding.
};

Bytes Encrypt(Cipher cipher, ByteView plain, ByteView key, ByteView iv = {});
Bytes Decrypt(Cipher cipher, ByteView encrypted, ByteView key, ByteView iv = {});

/// PBKDF2 with HMAC-SHA1.
Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, std::size_t length);

Bytes SecureRandomBytes(std::size_t count);

/// On one line, with padding.
std::string ToBase64(ByteView bytes);

/// White space is skipped.
Bytes FromBase64(std::string_view text);

} // namespace Engine
