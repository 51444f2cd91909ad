/*
 * Turns relative names into paths below the source and build folders, which are fixed at compile
 * time.
 */
#include "support/Paths.h"

namespace Testing
{

std::string SourcePath(const std::string& name)
{
    return SOURCE_DIR "/" + name;
}

std::string BuildPath(const std::string& name)
{
    return BUILD_DIR "/" + name;
}

} // namespace Testing
