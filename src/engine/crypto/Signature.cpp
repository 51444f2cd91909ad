/*
 * Creates Ed25519 keys, signs messages and checks signatures, with keys passed in and out as PEM
 * text. ReadKey parses a key at each use and WriteKey turns one back into text; nothing is kept
 * between calls. A text that is no fitting key throws, whereas a signature that does not match is
 * just false.
 */
#include "engine/crypto/Signature.h"

#include "engine/base/Error.h"
#include "engine/crypto/OpenSslBytes.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace Engine
{
namespace
{

using SigningKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using SigningContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using MemoryBio = std::unique_ptr<BIO, decltype(&BIO_free)>;

SigningKey ReadKey(std::string_view pem, bool isPrivate)
{
    // The BIO reads from the caller's memory without copying it, so `pem` has to outlive it.
    const MemoryBio source(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    const auto read = isPrivate ? PEM_read_bio_PrivateKey : PEM_read_bio_PUBKEY;
    // Without a callback OpenSSL would ask for an encrypted key's passphrase on the terminal.
    // Answering -1 makes the read fail instead.
    const auto noPassword = [](char*, int, int, void*) { return -1; };
    SigningKey key(source ? read(source.get(), nullptr, noPassword, nullptr) : nullptr, EVP_PKEY_free);
    ERR_clear_error();
    // PEM can just as well hold an RSA or other key, which parses without error.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        throw FormatError(isPrivate ? "This is no Ed25519 private key." : "This is no Ed25519 public key.");
    return key;
}

// Accepts a null key, so a failed generation ends in the same error. Private keys are written
// unencrypted.
std::string WriteKey(const SigningKey& key, bool isPrivate)
{
    const MemoryBio sink(BIO_new(BIO_s_mem()), BIO_free);
    if (!key || !(isPrivate ? PEM_write_bio_PrivateKey(sink.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)
                            : PEM_write_bio_PUBKEY(sink.get(), key.get())))
        throw Error("The key cannot be written.");
    // The text still belongs to the BIO and has no closing zero, so it is copied by length before
    // the BIO is freed.
    char* text = nullptr;
    const long length = BIO_get_mem_data(sink.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

} // namespace

std::string GeneratePrivateKey()
{
    return WriteKey({EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free}, true);
}

std::string PublicKeyOf(std::string_view privateKey)
{
    return WriteKey(ReadKey(privateKey, true), false);
}

Bytes Sign(ByteView message, std::string_view privateKey)
{
    const SigningKey key = ReadKey(privateKey, true);
    const SigningContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(SignatureSize);
    std::size_t length = signature.size();
    // Ed25519 does its own hashing, so no digest is named and the message must be given in one
    // call.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), Output(signature), &length, Input(message), message.size()) != 1)
        throw Error("The message cannot be signed.");
    return signature;
}

bool IsSignedBy(ByteView message, ByteView signature, std::string_view publicKey)
{
    const SigningKey key = ReadKey(publicKey, false);
    const SigningContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // A mismatch gives 0 and other failures may be negative; both become false.
    const bool valid =
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), Input(signature), signature.size(), Input(message), message.size()) == 1;
    ERR_clear_error();
    return valid;
}

} // namespace Engine
