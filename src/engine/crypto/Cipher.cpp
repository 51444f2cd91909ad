/*
 * Encrypts and decrypts with OpenSSL, derives keys, draws random bytes and converts Base64. Both
 * directions of every cipher run through RunCipher, which checks the lengths of key and IV before
 * it touches the data. Encrypt only prepares the input for ECB, which gets no padding from the
 * library. Failures other than missing random numbers go through ThrowCipherError.
 */
#include "engine/crypto/Cipher.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/crypto/OpenSslBytes.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <memory>

namespace Engine
{
namespace
{

constexpr std::size_t AesBlockSize = 16;

// DES lives in the legacy provider. Loaded into the default context, that would displace the provider of AES.
OSSL_LIB_CTX* LegacyContext()
{
    // Initialisation of a static is done by one thread while others wait, so the context has had
    // its provider loaded before anyone fetches from it.
    static OSSL_LIB_CTX* const context = OSSL_LIB_CTX_new();
    [[maybe_unused]] static const OSSL_PROVIDER* volatile const provider = OSSL_PROVIDER_load(context, "legacy");
    return context;
}

[[noreturn]] void ThrowCipherError(const std::string& problem)
{
    // OpenSSL's error queue belongs to the thread and outlives the call. Entries left in it could
    // be taken for the cause of a later failure.
    ERR_clear_error();
    throw FormatError(problem);
}

EVP_CIPHER* FetchCipher(Cipher cipher, std::size_t keySize)
{
    if (cipher == Cipher::DesCbc)
        return EVP_CIPHER_fetch(LegacyContext(), "DES-CBC", nullptr);
    // A key of 16 bytes gives AES-128 and one of 32 gives AES-256. A length such as 20 asks for
    // AES-160, which does not exist: the fetch returns null and RunCipher reports the key.
    const std::string name = Format("AES-{0}-{1}", keySize * 8, cipher == Cipher::AesEcb ? "ECB" : "CBC");
    return EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr);
}

Bytes RunCipher(Cipher cipher, bool encrypt, ByteView input, ByteView key, ByteView iv)
{
    const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> algorithm(FetchCipher(cipher, key.size()),
                                                                            EVP_CIPHER_free);
    if (!algorithm || std::ssize(key) != EVP_CIPHER_get_key_length(algorithm.get()))
        ThrowCipherError(Format("A key of {0} bytes does not fit the cipher.", key.size()));
    // ECB has an IV length of zero, so it refuses any IV. CBC wants exactly one block: 16 bytes
    // for AES, 8 for DES.
    if (std::ssize(iv) != EVP_CIPHER_get_iv_length(algorithm.get()))
        ThrowCipherError(Format("An IV of {0} bytes does not fit the cipher.", iv.size()));

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds at most one block: 16 bytes become 32 in AES-CBC. The AES block is the larger
    // one, so the room also suffices for DES.
    Bytes output(input.size() + AesBlockSize);
    int body = 0;
    int tail = 0;
    // With padding off, the final step fails unless the input was whole blocks. With it on,
    // decryption checks the padding there, which a wrong key can still pass by chance.
    if (!EVP_CipherInit_ex2(context.get(), algorithm.get(), Input(key), Input(iv), encrypt, nullptr) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), cipher != Cipher::AesEcb) ||
        !EVP_CipherUpdate(context.get(), Output(output), &body, Input(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Output(output) + body, &tail))
        ThrowCipherError("The data is damaged, or was encrypted with another key.");
    output.resize(body + tail);
    return output;
}

} // namespace

Bytes Encrypt(Cipher cipher, ByteView plain, ByteView key, ByteView iv)
{
    if (cipher != Cipher::AesEcb)
        return RunCipher(cipher, true, plain, key, iv);
    Bytes padded(plain.begin(), plain.end());
    // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16 and empty input stays empty.
    padded.resize((plain.size() + AesBlockSize - 1) / AesBlockSize * AesBlockSize);
    return RunCipher(cipher, true, padded, key, iv);
}

Bytes Decrypt(Cipher cipher, ByteView encrypted, ByteView key, ByteView iv)
{
    return RunCipher(cipher, false, encrypted, key, iv);
}

Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, std::size_t length)
{
    Bytes key(length);
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Input(salt),
                                static_cast<int>(salt.size()), iterations, static_cast<int>(length), Output(key)))
        ThrowCipherError("No key can be derived from this password and salt.");
    return key;
}

Bytes SecureRandomBytes(std::size_t count)
{
    Bytes bytes(count);
    // Failure may be 0 or negative, so only 1 counts as success.
    if (RAND_bytes(Output(bytes), static_cast<int>(count)) != 1)
        throw Error("The system gives no random numbers.");
    return bytes;
}

std::string ToBase64(ByteView bytes)
{
    // Each started group of three bytes becomes four characters, plus the zero that the library
    // writes at the end. Five bytes need 9, and the resize to the returned 8 drops that zero.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library reads a padding sign anywhere as a zero and passes over a closing '-', so both are ruled out here.
    const std::size_t padding = packed.size() - std::min(packed.find_first_of("=-"), packed.size());
    // The library counts padding as data: "TQ==" decodes to three bytes, of which the last two are
    // cut off below. In "T=Q=" the first sign is three from the end, so it is refused.
    Bytes bytes(packed.size() / 4 * 3);
    if (packed.size() % 4 != 0 || padding > 2 || !packed.ends_with(std::string(padding, '=')) ||
        EVP_DecodeBlock(Output(bytes), Input(AsBytes(packed)), static_cast<int>(packed.size())) != std::ssize(bytes))
        ThrowCipherError("The text is not valid Base64.");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Engine
