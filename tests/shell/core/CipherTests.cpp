/*
 * Checks the AES and DES helpers against values made by an independent tool, then their refusals,
 * the form that carries its own key, and the path helpers. Fixed vectors matter here because
 * encrypting and decrypting with the same mistake would still agree.
 */
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "shell/core/AesHelper.h"
#include "shell/core/Utility.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Zulmar
{
namespace
{

using namespace Engine;

// The vectors are from `openssl enc`, with `openssl kdf` for the derived key and `iconv` for UTF-16.
TEST(Ciphers, AgreeWithOpenssl)
{
    const std::string_view key = "7q4m81z6t3x90p25";
    const std::string_view packaged = "nGs7NaxNEUWV/703ViE+xbwvQdJ6H22avsbXE+3nSPU=";
    EXPECT_EQ(AesHelper::Encrypt(R"({"name":"勇者"})", key), packaged);
    EXPECT_EQ(AesHelper::Decrypt(packaged, key), R"({"name":"勇者"})");
    // Sixteen bytes stay sixteen, so a full block gets no extra block of padding. Padding is made
    // of zeros, and decryption drops zeros even inside the text, as the last check of this test
    // shows.
    EXPECT_EQ(AesHelper::Encrypt(AsBytes("sixteen bytes..."), key).size(), 16u);

    const Bytes derived = AesHelper::AesEncryptBytes(AsBytes("hello"), "secret", "saltsalt");
    EXPECT_EQ(ToHex(derived), "dc0701f591b8da039a12726b6c2b7465");
    EXPECT_EQ(AsText(AesHelper::AesDecryptBytes(derived, "secret", "saltsalt")), "hello");

    // Four characters are eight bytes in UTF-16, the size of a DES key; five would make ten and
    // are refused below.
    EXPECT_EQ(Utility::TextEncrypt::ToEncrypt("abcd", "你好 DES"), "ZvddCroBLgI1wqu3kcCXzQ==");
    EXPECT_EQ(Utility::TextEncrypt::ToDecrypt("abcd", "ZvddCroBLgI1wqu3kcCXzQ=="), "你好 DES");
    // AES must still be there once DES has been used.
    EXPECT_EQ(AesHelper::Decrypt(AesHelper::Encrypt(std::string_view("a\0b", 3), key), key), "ab");
}

TEST(Ciphers, RefuseBadKeysAndData)
{
    EXPECT_THROW(AesHelper::Encrypt("text", "short"), FormatError);
    // Valid Base64, but it decodes to 3 bytes, which is no whole AES block.
    EXPECT_THROW(AesHelper::Decrypt("Zm9v", "0123456789abcdef"), FormatError);
    EXPECT_THROW(Utility::Resource::GetEncryptString("text", "twenty-four bytes long.."), FormatError);
    EXPECT_THROW(Utility::TextEncrypt::ToEncrypt("abcde", "text"), FormatError);
    EXPECT_THROW(AesHelper::CustomDecryptString("tiny"), FormatError);
}

TEST(Ciphers, TheCustomFormCarriesItsKey)
{
    const std::string sealed = AesHelper::CustomEncryptString("宝箱");
    // The first 16 characters are the key and the rest is the encrypted text. One byte therefore
    // seals to 16 + 16 = 32.
    EXPECT_EQ(AesHelper::Decrypt(sealed.substr(16), sealed.substr(0, 16)), "宝箱");
    EXPECT_EQ(AesHelper::CustomDecryptString(sealed), "宝箱");
    EXPECT_EQ(AesHelper::CustomEncryptData(AsBytes("x")).size(), 32u);
    EXPECT_EQ(AesHelper::GetRandomString(40, false, false, false, false, "中文"),
              ReplaceAll(std::string(40, 'x'), "x", "中"));
}

TEST(Paths, ClearingAFolderDoesNotFollowLinksOutOfIt)
{
    const Testing::TempFolder folder;
    const std::string outside = folder.Write("outside/kept", "");
    folder.Write("inside/a/b/c", "");
    std::filesystem::create_directory_symlink(folder / "outside", folder / "inside/a/link");

    // The link itself has to go while the file behind it stays.
    EXPECT_TRUE(Utility::Path::ClearDirectory(folder / "inside"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "inside") && FileExists(outside));
    EXPECT_FALSE(Utility::Path::ClearDirectory(folder / "missing"));
    EXPECT_THROW(Utility::Path::ClearDirectory(""), Error);
    EXPECT_EQ(Utility::Path::GetFullPath("a\\b//"), "a/b");
    EXPECT_EQ(Utility::Path::GetRegularPathOfEscape(R"(http:\/\/cdn\/a\b)"), R"(http://cdn/a\b)");
}

} // namespace
} // namespace Zulmar
