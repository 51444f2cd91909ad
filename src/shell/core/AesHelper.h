#pragma once

#include "engine/base/Bytes.h"

namespace Zulmar
{

/// The AES forms that the game's stored texts and data use. Keys are the UTF-8 bytes of their texts. Any thread may
/// call these; a key of the wrong length, and data that does not decode, are an Engine::FormatError.
class AesHelper
{
public:
    /// ECB, filled up with zeros, as Base64.
    static std::string Encrypt(std::string_view encryptStr, std::string_view key);

    /// Every NUL is removed, not only the padding.
    static std::string Decrypt(std::string_view decryptStr, std::string_view key);

    /// The same without Base64; here the padding stays.
    static Engine::Bytes Encrypt(Engine::ByteView data, std::string_view key);
    static Engine::Bytes Decrypt(Engine::ByteView data, std::string_view key);

    /// AES-256 in CBC mode, with key and IV derived from the password and the salt.
    static Engine::Bytes AesEncryptBytes(Engine::ByteView data, std::string_view passwd, std::string_view saltValue);
    static Engine::Bytes AesDecryptBytes(Engine::ByteView encryptData, std::string_view passwd,
                                         std::string_view saltValue);

    /// `length` characters out of `custom` and the chosen sets. The alphabet's last character is never drawn,
    /// unless it is the only one.
    static std::string GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                       std::string_view custom);

    /// A fresh key followed by what it encrypts. That hides the data from a glance, and from nothing more.
    static std::string CustomEncryptString(std::string_view data);
    static Engine::Bytes CustomEncryptData(Engine::ByteView data);

    /// These read what CustomEncryptString writes, not the raw form of CustomEncryptData.
    static Engine::Bytes CustomDecrypt(Engine::ByteView data);
    static std::string CustomDecryptString(std::string_view data);
    static std::string CustomDecryptString(Engine::ByteView data);
};

} // namespace Zulmar
