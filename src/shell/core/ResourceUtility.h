#pragma once

#include <string>

namespace Zulmar
{

class ResourceUtility
{
public:
    /// The packaged text of that name, without its extension; empty when there is none. One that does not decrypt
    /// is an Engine::FormatError that names it.
    static std::string LoadResourceText(const std::string& txtFileName, bool useDecrypt);
};

} // namespace Zulmar
