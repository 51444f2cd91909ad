/*
 * Fills a render texture by painting a quad over its whole viewport, and reads its pixels back
 * into memory through OpenGL ES.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/render/GpuObjects.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderRevision.h"

#include <GLES3/gl3.h>

namespace Engine
{

void RenderTexture::CopyFrom(const Texture& source)
{
    static const Material replace(Shader::Plain(), BlendMode::Opaque);
    const DrawCall copy{.mesh = &Mesh::UnitQuad(), .material = &replace, .texture = &source, .inViewport = true};
    Paint(this, View::Flat(Size(), std::nullopt), {&copy, 1});
    // The pixels have changed, so a Screen that compares revisions must not take its last picture
    // for current.
    RenderRevision::Advance();
}

void RenderTexture::ReadInto(Texture& destination) const
{
    // Checked before reading, because glReadPixels writes four bytes for each pixel of this
    // texture, however small the destination is.
    if (destination.Size() != Size() || destination.GetFormat() != PixelFormat::Rgba)
        throw Error(Format("Reading '{0}' needs an RGBA texture of {1} by {2} pixels.", name, Width(), Height()));
    Gpu::Require();
    GpuTexture::BindAsTarget(*this);
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, destination.EditPixels().data());
}

} // namespace Engine
