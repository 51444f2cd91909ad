/*
 * Converts between plain text, file paths and addresses, leaving the escaping and parsing to
 * libcurl. PathToAddress and AddressToPath are each other's inverse for absolute paths, through
 * the escape functions. Strings that libcurl allocates are held in a CurlText, which returns them
 * to curl_free.
 */
#include "engine/http/Address.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <curl/curl.h>

#include <memory>

namespace Engine
{
namespace
{

constexpr std::string_view FileScheme = "file://";

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

} // namespace

std::string EscapeAddressPart(std::string_view text)
{
    // libcurl takes a length of 0 to mean "measure it yourself", which a view without a terminator
    // does not allow.
    if (text.empty())
        return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped)
        throw Error("A text is too long for an address.");
    return escaped.get();
}

std::string UnescapeAddressPart(std::string_view text)
{
    if (text.empty())
        return {};
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    if (!plain)
        throw Error("A text is too long for an address.");
    // The length is passed on because a decoded "%00" puts a zero byte inside the text.
    return {plain.get(), static_cast<std::size_t>(length)};
}

std::string EscapeAddressPath(std::string_view path)
{
    // "a b/c" becomes "a%20b/c". A literal "%2F" in the path becomes "%252F", which the
    // replacement does not match.
    return ReplaceAll(EscapeAddressPart(path), "%2F", "/");
}

bool IsWebAddress(const std::string& address)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_SCHEME, &part, 0) != CURLUE_OK)
        return false;
    const CurlText owner(part, curl_free);
    const std::string_view scheme = part;
    return scheme == "http" || scheme == "https";
}

std::string PathToAddress(std::string_view path)
{
    // A leading slash settles that it is a path, even with "://" further on.
    if (!path.starts_with('/') && Contains(path, "://"))
        return std::string(path);
    return std::string(FileScheme) + EscapeAddressPath(path);
}

std::optional<std::string> AddressToPath(std::string_view address)
{
    if (!address.starts_with(FileScheme))
        return std::nullopt;
    address.remove_prefix(FileScheme.size());
    // Query and fragment are cut before decoding, so a "%3F" in a file's name survives as a
    // question mark.
    const std::string path = UnescapeAddressPart(address.substr(0, address.find_first_of("?#")));
    // A zero byte would end the path early in system calls and name another file.
    return path.find('\0') == std::string::npos ? std::optional(path) : std::nullopt;
}

} // namespace Engine
