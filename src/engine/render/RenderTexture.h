#pragma once

#include "engine/render/Texture.h"

namespace Engine
{

/// A texture that is drawn into, by a camera or a copy. It starts transparent, and costs nothing until then.
/// Main thread only.
class RenderTexture final : public Texture
{
public:
    /// Without depth bits, solid shapes hide each other only by their order, and masks do not cut.
    RenderTexture(int width, int height, int depthBits = 0)
        : Texture(width, height, WithoutPixels()), m_depthBits(depthBits)
    {
    }

    int DepthBits() const { return m_depthBits; }

    /// Replaces the content with `source`, stretched to fit.
    void CopyFrom(const Texture& source);

    /// Throws unless `destination` is a readable RGBA texture of the same size.
    void ReadInto(Texture& destination) const;

private:
    int m_depthBits;
};

} // namespace Engine
