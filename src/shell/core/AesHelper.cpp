/*
 * Encrypts and decrypts texts and bytes with AES in two ways: ECB with the caller's key, or CBC
 * with a key and IV derived from a password. The text forms wrap the byte forms in Base64 and
 * strip NULs after decoding. The Custom forms draw a random key and put it in front of the result,
 * where CustomDecrypt finds it again.
 */
#include "shell/core/AesHelper.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Cipher.h"

#include <cstring>
#include <random>

namespace Zulmar
{

using namespace Engine;

namespace
{

constexpr int CustomKeyLength = 16;

std::string WithoutNuls(ByteView bytes)
{
    std::string text(AsText(bytes));
    std::erase(text, '\0');
    return text;
}

Bytes RunWithPassword(decltype(&Encrypt) run, ByteView data, std::string_view password, std::string_view salt)
{
    // One derivation yields 48 bytes: the first 32 are the key, the last 16 the IV. Both
    // directions must use the same count and split, or stored data no longer decrypts.
    const Bytes secret = DeriveKey(password, AsBytes(salt), 1000, 32 + 16);
    return run(Cipher::AesCbc, data, ByteView(secret).first(32), ByteView(secret).last(16));
}

std::string NewCustomKey()
{
    // These sets hold only single-byte characters, so 16 characters are exactly the 16 bytes that
    // CustomDecrypt cuts off. A wider character in the custom text would break that.
    return AesHelper::GetRandomString(CustomKeyLength, true, true, true, false, "zlmr");
}

} // namespace

std::string AesHelper::Encrypt(std::string_view encryptStr, std::string_view key)
{
    return ToBase64(Encrypt(AsBytes(encryptStr), key));
}

std::string AesHelper::Decrypt(std::string_view decryptStr, std::string_view key)
{
    return WithoutNuls(Decrypt(FromBase64(decryptStr), key));
}

Bytes AesHelper::Encrypt(ByteView data, std::string_view key)
{
    return Engine::Encrypt(Cipher::AesEcb, data, AsBytes(key));
}

Bytes AesHelper::Decrypt(ByteView data, std::string_view key)
{
    return Engine::Decrypt(Cipher::AesEcb, data, AsBytes(key));
}

Bytes AesHelper::AesEncryptBytes(ByteView data, std::string_view passwd, std::string_view saltValue)
{
    return RunWithPassword(Engine::Encrypt, data, passwd, saltValue);
}

Bytes AesHelper::AesDecryptBytes(ByteView encryptData, std::string_view passwd, std::string_view saltValue)
{
    return RunWithPassword(Engine::Decrypt, encryptData, passwd, saltValue);
}

std::string AesHelper::GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                       std::string_view custom)
{
    // Comes before the alphabet check, so a length of zero or less gives an empty text even when
    // no set is chosen.
    if (length < 1)
        return {};
    std::u32string alphabet;
    // Decoded by code point, so that `length` counts characters and not bytes. A character that
    // also occurs in a chosen set is listed twice and drawn twice as often.
    for (std::size_t position = 0; position < custom.size();)
        alphabet += NextCodePoint(custom, position);
    alphabet += useNum ? U"0123456789" : U"";
    alphabet += useLow ? U"abcdefghijklmnopqrstuvwxyz" : U"";
    alphabet += useUpp ? U"ABCDEFGHIJKLMNOPQRSTUVWXYZ" : U"";
    alphabet += useSpe ? U"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~" : U"";
    if (alphabet.empty())
        throw Error("A random text needs characters to be drawn from.");

    std::uint32_t seed = 0;
    std::memcpy(&seed, SecureRandomBytes(sizeof(seed)).data(), sizeof(seed));
    std::mt19937 generator(seed);
    // The upper bound is inclusive: 66 characters give indexes 0 to 64. The max keeps a single
    // character from wrapping below zero and gives 0 to 0.
    std::uniform_int_distribution<std::size_t> pick(0, std::max<std::size_t>(alphabet.size(), 2) - 2);
    std::string text;
    for (int i = 0; i < length; ++i)
        AppendCodePoint(text, alphabet[pick(generator)]);
    return text;
}

std::string AesHelper::CustomEncryptString(std::string_view data)
{
    const std::string key = NewCustomKey();
    return key + Encrypt(data, key);
}

Bytes AesHelper::CustomEncryptData(ByteView data)
{
    const std::string key = NewCustomKey();
    return ToBytes(key + std::string(AsText(Encrypt(data, key))));
}

Bytes AesHelper::CustomDecrypt(ByteView data)
{
    if (data.size() < CustomKeyLength)
        throw FormatError("The data is too short to begin with its key.");
    // The first 16 bytes are the key as they stand; only the rest is Base64.
    return Decrypt(FromBase64(AsText(data.subspan(CustomKeyLength))), AsText(data.first(CustomKeyLength)));
}

std::string AesHelper::CustomDecryptString(std::string_view data)
{
    return CustomDecryptString(AsBytes(data));
}

std::string AesHelper::CustomDecryptString(ByteView data)
{
    return WithoutNuls(CustomDecrypt(data));
}

} // namespace Zulmar
