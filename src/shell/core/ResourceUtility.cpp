/*
 * Reads a packaged text by name and decrypts it on request.
 */
#include "shell/core/ResourceUtility.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/PackagedAssets.h"
#include "shell/core/Utility.h"

namespace Zulmar
{

std::string ResourceUtility::LoadResourceText(const std::string& txtFileName, bool useDecrypt)
{
    const std::string stored = Engine::PackagedAssets::Text(txtFileName).value_or("");
    try
    {
        return useDecrypt ? Utility::Resource::GetResourceDeAESString(stored) : stored;
    }
    catch (const Engine::FormatError& error)
    {
        // Raised again with the file name in front, as in "GameConfig: reason", because the
        // decryption sees only the content. Other kinds of error pass through unchanged.
        throw Engine::FormatError(Engine::Format("{0}: {1}", txtFileName, error.what()));
    }
}

} // namespace Zulmar
