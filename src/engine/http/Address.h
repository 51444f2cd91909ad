#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// `text` with everything but letters, digits and "-._~" percent-encoded.
std::string EscapeAddressPart(std::string_view text);

/// Undoes percent-encoding. A percent sign that begins no escape stays.
std::string UnescapeAddressPart(std::string_view text);

/// Like EscapeAddressPart, but slashes stay: the form in which a file's name may be appended to an address.
std::string EscapeAddressPath(std::string_view path);

/// Whether it is a well-formed HTTP or HTTPS address.
bool IsWebAddress(const std::string& address);

/// The "file://" address of an absolute path, which may lie inside the package. An address stays as it is.
std::string PathToAddress(std::string_view path);

/// The path that a "file://" address names. Nothing for any other address.
std::optional<std::string> AddressToPath(std::string_view address);

} // namespace Engine
