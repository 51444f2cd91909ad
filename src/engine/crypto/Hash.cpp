/*
 * Hashes with OpenSSL's digests and computes CRC-32 with zlib. A hash is begun by the constructor
 * and again by Finish, so a hasher can take bytes right after either. Md5 and Sha256 do it all
 * with one temporary hasher.
 */
#include "engine/crypto/Hash.h"

#include "engine/base/Error.h"

#include <openssl/evp.h>
#include <zlib.h>

namespace Engine
{
namespace
{

// Looked up once: the look-up costs more than hashing a file name.
template <class Digest>
const EVP_MD* HashAlgorithm()
{
    // A failed look-up is kept as well, as null, and BeginHash then throws.
    static const EVP_MD* const algorithm =
        EVP_MD_fetch(nullptr, std::is_same_v<Digest, Md5Digest> ? "MD5" : "SHA256", nullptr);
    return algorithm;
}

template <class Digest>
void BeginHash(void* context)
{
    if (!context || !EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context), HashAlgorithm<Digest>(), nullptr))
        throw Error("The hash function is not available.");
}

} // namespace

template <class Digest>
Hasher<Digest>::Hasher()
    : m_context(EVP_MD_CTX_new(), [](void* context) { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context)); })
{
    BeginHash<Digest>(m_context.get());
}

template <class Digest>
Hasher<Digest>& Hasher<Digest>::Update(ByteView bytes)
{
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_context.get()), bytes.data(), bytes.size());
    return *this;
}

template <class Digest>
Digest Hasher<Digest>::Finish()
{
    Digest digest{};
    EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(m_context.get()), reinterpret_cast<unsigned char*>(digest.data()),
                       nullptr);
    // A finished context takes no more bytes until it is initialised again.
    BeginHash<Digest>(m_context.get());
    return digest;
}

// The template's bodies are in this source file, so other files link to these two instantiations.
// A further digest needs its own here and a name in HashAlgorithm.
template class Hasher<Md5Digest>;
template class Hasher<Sha256Digest>;

Md5Digest Md5(ByteView bytes)
{
    return Md5Hasher().Update(bytes).Finish();
}

Sha256Digest Sha256(ByteView bytes)
{
    return Sha256Hasher().Update(bytes).Finish();
}

std::uint32_t Crc32(ByteView bytes, std::uint32_t soFar)
{
    // Without a buffer zlib answers its starting value, not the one it was given.
    return bytes.empty() ? soFar : crc32_z(soFar, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

} // namespace Engine
