#pragma once

#include "engine/base/Format.h"
#include "engine/scene/SceneComponent.h"

#include <any>

namespace Engine
{
class Graphic;
class Image;
} // namespace Engine

namespace Framework
{
class GameEventArgs;
}

namespace Zulmar
{

/// Localised texts by key. As a component it sets the labels and images that it lists, when it wakes and after each
/// change of language. Main thread only.
class Localization final : public Engine::SceneComponent
{
public:
    /// From the main table, or with `_isResourceTemplate` from the start-up table. See LocalizationData::TryGetValue.
    static std::string GetString(const std::string& key, bool _isResourceTemplate = false);

    /// The main table's text of the key `str`, formatted with `args`; `str` itself when they do not fit the text.
    template <class... Args>
    static std::string StrFormat(const std::string& str, const Args&... args)
    {
        return FormatText(str, {Engine::FormatArg(args)...});
    }

    /// Runs OnLocalization, unless the two lists differ in length, which is logged.
    void LoadData();

    /// A Text, TextExt or RichText gets its key's text, and an Image the UI sprite which that text names, at the
    /// sprite's own size. Any other class is left alone, even one derived from these.
    void OnLocalization();

    void DeclareFields(Engine::Fields& fields) override;

    std::vector<Engine::Ref<Engine::Graphic>> objects;
    std::vector<std::string> keys; ///< One for each of `objects`.

    /// Whether the keys are those of the start-up table.
    bool isResourceTemplate = false;

private:
    void OnWake() override;
    void OnDestroyed() override;
    void OnLanguageChange(const std::any& sender, const Framework::GameEventArgs& e);
    void ShowLocalSprite(Engine::Ref<Engine::Image> image, const std::string& key) const;

    static std::string FormatText(const std::string& key, std::initializer_list<Engine::FormatArg> args);
};

} // namespace Zulmar
