/*
 * Holds the package configuration for the run and offers the text ciphers and path helpers built
 * around it. SetPackageInfo has to come first: the getters for single settings go through Config,
 * which throws until then, and so do the ciphers that use AESKey. Encrypted texts leave as Base64
 * and come back the same way. A restart hook returns the shared state to its starting values.
 */
#include "shell/core/Utility.h"

#include "engine/base/Error.h"
#include "engine/base/RestartHook.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Cipher.h"
#include "engine/io/Fields.h"
#include "engine/io/FileSystem.h"
#include "shell/core/AesHelper.h"

#include <bit>
#include <cstring>

namespace Zulmar::Utility
{

using namespace Engine;

namespace
{

std::optional<PackageConfigInfo> s_packageInfo;
int s_encryptType = 0;

const RestartHook s_forgetPackage(
    []
    {
        s_packageInfo.reset();
        s_encryptType = 0;
    });

static_assert(std::endian::native == std::endian::little, "UTF-16 texts are encrypted as they lie in memory");

// Gives two bytes for each UTF-16 unit, so a key of four characters becomes the eight bytes that
// DES takes. The bytes are copied out because the view points into a local string.
Bytes Utf16Bytes(std::string_view text)
{
    const std::u16string wide = ToUtf16(text);
    const ByteView bytes = std::as_bytes(std::span(wide));
    return {bytes.begin(), bytes.end()};
}

} // namespace

void PackageConfigInfo::DeclareFields(Fields& fields)
{
    fields.Add("HotfixModule", HotfixModule).Add("RemoteVersionListName", RemoteVersionListName);
    fields.Add("LocalVersionListName", LocalVersionListName).Add("DefaultExtension", DefaultExtension);
    fields.Add("PackedExtension", PackedExtension).Add("TempExtension", TempExtension);
    fields.Add("ResourceRoot", ResourceRoot).Add("VersionFileName", VersionFileName);
    fields.Add("AESKey", AESKey).Add("MD5Key", MD5Key);
}

void Resource::SetPackageInfo(PackageConfigInfo info)
{
    s_packageInfo = std::move(info);
}

// Lets a caller test whether the configuration is there without the exception that Config throws.
const std::optional<PackageConfigInfo>& Resource::PackageInfo()
{
    return s_packageInfo;
}

void Resource::SetEncryptType(int type)
{
    s_encryptType = type;
}

int Resource::EncryptType()
{
    return s_encryptType;
}

const PackageConfigInfo& Resource::Config()
{
    if (!s_packageInfo)
        throw Error("The package configuration has not been read yet.");
    return *s_packageInfo;
}

std::string Resource::GetResourceAESString(std::string_view value)
{
    return AesHelper::Encrypt(value, ZULMAR_RESOURCE_TEXT_KEY);
}

std::string Resource::GetResourceDeAESString(std::string_view value)
{
    return AesHelper::Decrypt(value, ZULMAR_RESOURCE_TEXT_KEY);
}

std::string Resource::GetAESString(std::string_view value)
{
    return GetEncryptString(value, AESKey());
}

std::string Resource::GetDeAESString(std::string_view value)
{
    return GetDecryptString(value, AESKey());
}

std::string Resource::GetEncryptString(std::string_view srcString, std::string_view key)
{
    // The key also serves as the IV, which for AES is one block of 16 bytes. The same text and key
    // therefore give the same result each time.
    return ToBase64(Encrypt(Cipher::AesCbc, AsBytes(srcString), AsBytes(key), AsBytes(key)));
}

std::string Resource::GetDecryptString(std::string_view encryptedText, std::string_view key)
{
    return std::string(AsText(Decrypt(Cipher::AesCbc, FromBase64(encryptedText), AsBytes(key), AsBytes(key))));
}

std::string TextEncrypt::ToEncrypt(std::string_view encryptKey, std::string_view str)
{
    const Bytes key = Utf16Bytes(encryptKey);
    return ToBase64(Encrypt(Cipher::DesCbc, Utf16Bytes(str), key, key));
}

std::string TextEncrypt::ToDecrypt(std::string_view encryptKey, std::string_view str)
{
    const Bytes key = Utf16Bytes(encryptKey);
    const Bytes plain = Decrypt(Cipher::DesCbc, FromBase64(str), key, key);
    // Rounds down to whole UTF-16 units: 7 decrypted bytes give 3 units, and the last byte is
    // dropped. Both copy sizes come from this length, so the copy stays inside the two buffers.
    std::u16string wide(plain.size() / 2, u'\0');
    std::memcpy(wide.data(), plain.data(), wide.size() * 2);
    return FromUtf16(wide);
}

std::string Path::GetRegularPathOfEscape(std::string_view path)
{
    return ReplaceAll(path, "\\/", "/");
}

std::string Path::GetFullPath(std::string_view path)
{
    std::string regular = ReplaceAll(path, "\\", "/");
    // When nothing but slashes is left, the search returns npos, and adding 1 wraps it to 0, so
    // the whole text is erased. A path like "a\b\" becomes "a/b", while "/" becomes empty.
    regular.erase(regular.find_last_not_of('/') + 1);
    return regular;
}

bool Path::ClearDirectory(const std::string& directoryName)
{
    if (directoryName.empty())
        throw Error("Directory name is invalid.");
    try
    {
        EmptyFolder(directoryName);
        return true;
    }
    catch (const IoError&)
    {
        // Only an IoError turns into false; an error of another type still reaches the caller.
        return false;
    }
}

} // namespace Zulmar::Utility
