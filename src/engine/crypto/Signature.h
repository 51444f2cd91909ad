#pragma once

#include "engine/base/Bytes.h"

// Ed25519 signatures, with keys as the PEM texts that `openssl` reads and writes. Any thread may call these.
// A text that is no such key is a FormatError.
namespace Engine
{

constexpr std::size_t SignatureSize = 64;

std::string GeneratePrivateKey();
std::string PublicKeyOf(std::string_view privateKey);

Bytes Sign(ByteView message, std::string_view privateKey);
bool IsSignedBy(ByteView message, ByteView signature, std::string_view publicKey);

} // namespace Engine
