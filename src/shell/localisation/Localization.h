#pragma once

#include "engine/base/Format.h"
#include "engine/scene/SceneComponent.h"

namespace Zulmar
{

/// Localised texts by key. Main thread only.
class Localization final : public Engine::SceneComponent
{
public:
    /// From the main table, or with `isResourceTemplate` from the start-up table. See LocalizationData::TryGetValue.
    static std::string GetString(const std::string& key, bool isResourceTemplate = false);

    /// The main table's text of the key `str`, formatted with `args`; `str` itself when they do not fit the text.
    template <class... Args>
    static std::string StrFormat(const std::string& str, const Args&... args)
    {
        return FormatText(str, {Engine::FormatArg(args)...});
    }

private:
    static std::string FormatText(const std::string& key, std::initializer_list<Engine::FormatArg> args);
};

} // namespace Zulmar
