#include "engine/io/MemoryFile.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/FileSystem.h"

#include <sys/mman.h>
#include <unistd.h>

#include <system_error>

namespace Engine
{
namespace
{

int CreateMemoryDescriptor(const std::string& name)
{
    const int descriptor = memfd_create(name.c_str(), MFD_CLOEXEC);
    if (descriptor < 0)
        throw IoError(Format("Cannot make the memory file '{0}': {1}", name, std::generic_category().message(errno)));
    return descriptor;
}

} // namespace

MemoryFile::MemoryFile(const std::string& name, ByteView content) : MemoryFile(CreateMemoryDescriptor(name))
{
    FileSystem::Native().Open(Path(), OpenMode::Update)->Write(0, content);
}

MemoryFile::~MemoryFile()
{
    if (!m_kept)
        close(m_descriptor);
}

std::string MemoryFile::Path() const
{
    return Format("/proc/{0}/fd/{1}", getpid(), m_descriptor);
}

} // namespace Engine
