/*
 * Sees to a current OpenGL ES 3 context and deletes GPU objects there. The destructor of GpuName
 * only queues the name and its deleter under a mutex, since its thread may have no context;
 * Require empties the queue once a context is current.
 */
#include "engine/render/Gpu.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <mutex>
#include <vector>

namespace Engine
{
namespace
{

struct DroppedNames
{
    std::mutex mutex;
    std::vector<std::pair<unsigned, GpuName::Delete>> names;
};

// Never destroyed: textures in other statics are dropped while the process exits.
DroppedNames& Dropped()
{
    static auto* const dropped = new DroppedNames;
    return *dropped;
}

bool StartSurfacelessContext(EGLDisplay display)
{
    if (!eglInitialize(display, nullptr, nullptr))
        return false;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    // There is no surface to draw to, so drawing needs a framebuffer object.
    return context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

} // namespace

void Gpu::Require()
{
    // glGetString returns null without a current context. The default display is tried only when
    // the surfaceless platform fails.
    if (!glGetString(GL_VERSION) &&
        !StartSurfacelessContext(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) &&
        !StartSurfacelessContext(eglGetDisplay(EGL_DEFAULT_DISPLAY)))
        throw Error(Format("OpenGL ES 3 is not available (EGL error 0x{0:x4}).", eglGetError()));

    const std::scoped_lock lock(Dropped().mutex);
    for (const auto& [name, remove] : Dropped().names)
        remove(name);
    Dropped().names.clear();
}

GpuName::~GpuName()
{
    // Zero means that it owns nothing, as after a move into a new GpuName.
    if (m_name == 0)
        return;
    const std::scoped_lock lock(Dropped().mutex);
    Dropped().names.emplace_back(m_name, m_delete);
}

} // namespace Engine
