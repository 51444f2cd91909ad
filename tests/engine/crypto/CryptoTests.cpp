/*
 * Checks that hashes come out the same whole or in pieces, that Base64 is strict about its
 * padding, and that a wrong signature gives false while an unusable key throws.
 */
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Hash.h"
#include "engine/crypto/Signature.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

// Expected values are from md5sum, sha256sum, base64 and `openssl pkeyutl -sign -rawin`.
TEST(Crypto, HashesAgreeWholeAndInPieces)
{
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    Sha256Hasher hasher;
    hasher.Update(AsBytes("forgotten")).Finish();
    // Finish has to leave the hasher as new: nothing of the earlier text may reach this digest,
    // which is that of "abc".
    EXPECT_EQ(ToHex(hasher.Update(AsBytes("a")).Update({}).Update(AsBytes("bc")).Finish()),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Each result is the starting value for the next piece, and an empty piece passes it on
    // unchanged, so this is the checksum of "123456789".
    EXPECT_EQ(Crc32(AsBytes("6789"), Crc32({}, Crc32(AsBytes("12345")))), 0xCBF43926u);
}

TEST(Crypto, Base64KeepsLengthsAndRefusesWhatIsNotBase64)
{
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}})
    {
        EXPECT_EQ(ToBase64(AsBytes(plain)), text);
        // A line break after the encoded text is accepted.
        EXPECT_EQ(AsText(FromBase64(text + std::string("\r\n"))), plain);
    }
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z=g=", "Zm9*", "Zm9v----", "{\"a\": 1}x"})
        EXPECT_THROW(FromBase64(text), FormatError) << text;
}

TEST(Crypto, OnlyTheRightKeyAndMessageVerify)
{
    const std::string publicKey =
        "-----BEGIN PUBLIC KEY-----\nMCowBQYDK2VwAyEAdAF1vdQh66qI5cX9Mu7CIWvmYsetoS7kVJZmIDEYM6k=\n-----END PUBLIC "
        "KEY-----\n";
    const Bytes signature =
        FromBase64("5iX2clVzOWMvx2YfOdosd0xqhjzGG2c6jrEXOPvNLpejNoimAywCLMTI1ebRVJiJ8PWvoPd11ggEhoqMRMcsBw==");
    EXPECT_TRUE(IsSignedBy(AsBytes("list"), signature, publicKey));
    EXPECT_FALSE(IsSignedBy(AsBytes("lisT"), signature, publicKey));
    // An Ed25519 signature has 64 bytes; one byte less is an ordinary mismatch, not an error.
    EXPECT_FALSE(IsSignedBy(AsBytes("list"), ByteView(signature).first(63), publicKey));

    const std::string other = GeneratePrivateKey();
    EXPECT_TRUE(IsSignedBy(AsBytes("list"), Sign(AsBytes("list"), other), PublicKeyOf(other)));
    EXPECT_FALSE(IsSignedBy(AsBytes("list"), Sign(AsBytes("list"), other), publicKey));
    EXPECT_THROW(Sign(AsBytes("list"), publicKey), FormatError);
    EXPECT_THROW(IsSignedBy({}, signature, ""), FormatError);
}

} // namespace
} // namespace Engine
