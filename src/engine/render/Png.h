#pragma once

#include "engine/render/Texture.h"

// Any thread may call these.
namespace Engine
{

/// Any kind of PNG, as RGBA. Throws an Error for a broken or absurdly large one.
std::shared_ptr<Texture> DecodePng(ByteView bytes);

/// Favours speed over size. An Alpha texture comes out grey. Throws for a texture that is not readable.
Bytes EncodePng(const Texture& texture);

} // namespace Engine
