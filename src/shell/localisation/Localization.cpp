#include "shell/localisation/Localization.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/assets/AssetUtility.h"
#include "shell/assets/DynamicSpriteLoaderComponent.h"
#include "shell/core/GMNotification.h"
#include "shell/core/GameEntry.h"
#include "shell/localisation/LocalizationData.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(Localization);

std::string Localization::GetString(const std::string& key, bool _isResourceTemplate)
{
    return LocalizationData::TryGetValue(key, _isResourceTemplate);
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

void Localization::LoadData()
{
    if (objects.size() != keys.size())
        Log::Error("objects.Count != keys.Count---" + Owner().name);
    else
        OnLocalization();
}

void Localization::OnLocalization()
{
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        const Ref<Graphic> element = objects[i];
        if (!element)
        {
            Log::Error("localization[i]==null," + Owner().name);
            continue;
        }
        const std::string_view kind = element->ClassName();
        if (kind == "Text" || kind == "TextExt" || kind == "RichText")
            element.As<Text>()->SetText(GetString(keys.at(i), isResourceTemplate));
        else if (kind == "Image")
            ShowLocalSprite(element.As<Image>(), keys.at(i));
    }
}

void Localization::ShowLocalSprite(Ref<Image> image, const std::string& key) const
try
{
    if (key.empty())
        return;
    const std::string path = AssetUtility::GetUISpriteAsset(GetString(key, isResourceTemplate));
    if (GameEntry::DynamicSpriteLoader)
        GameEntry::DynamicSpriteLoader->ShowSprite(image, path, true, nullptr, false);
}
catch (const std::exception& error)
{
    Log::Error(Format("catch Exception:{0}", error.what()));
}

void Localization::DeclareFields(Fields& fields)
{
    fields.Add("objects", objects).Add("keys", keys).Add("isResourceTemplate", isResourceTemplate);
}

void Localization::OnWake()
{
    LoadData();
    GMNotification::AddNotification(GMEventID::LocalizationLanguageChange, {this, &Localization::OnLanguageChange});
}

void Localization::OnDestroyed()
{
    GMNotification::RemoveNotification(GMEventID::LocalizationLanguageChange, {this, &Localization::OnLanguageChange});
}

void Localization::OnLanguageChange(const std::any&, const Framework::GameEventArgs&)
{
    LoadData();
}

} // namespace Zulmar
