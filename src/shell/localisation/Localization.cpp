#include "shell/localisation/Localization.h"

#include "engine/base/Error.h"
#include "shell/localisation/LocalizationData.h"

namespace Zulmar
{

using namespace Engine;

std::string Localization::GetString(const std::string& key, bool isResourceTemplate)
{
    return LocalizationData::TryGetValue(key, isResourceTemplate);
}

std::string Localization::FormatText(const std::string& key, std::initializer_list<FormatArg> args)
try
{
    return FormatList(GetString(key), {args.begin(), args.size()});
}
catch (const FormatError&)
{
    return key;
}

} // namespace Zulmar
