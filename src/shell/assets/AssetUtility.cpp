/*
 * Builds asset paths as text, without looking at the files themselves. Most methods pass a pattern
 * and a name to UnderRoot, which fills in the pattern and puts the common root in front; the two
 * for localization use LocalizationPath, which already holds that root. The patterns fix the
 * folder, the letter case and, unless a format is passed, the extension.
 */
#include "shell/assets/AssetUtility.h"

#include "engine/base/Format.h"

namespace Zulmar
{
namespace
{

// `format` fills {1}, and stays empty for patterns with {0} alone. A pattern starts without a
// slash, since the root ends with one.
std::string UnderRoot(std::string_view pattern, std::string_view name, std::string_view format = {})
{
    return "Assets/GameMain/GMResources/" + Engine::Format(pattern, name, format);
}

} // namespace

std::string AssetUtility::GetFontAsset(Name name)
{
    return UnderRoot("Fonts/{0}.otf", name);
}

std::string AssetUtility::GetSceneAsset(Name name)
{
    return UnderRoot("Scenes/{0}.scene", name);
}

std::string AssetUtility::GetSceneTemplate(Name name)
{
    return UnderRoot("Scenes/{0}.template", name);
}

// "intro" and "mp4" give "Assets/GameMain/GMResources/Video/intro.mp4".
std::string AssetUtility::GetVideoAsset(Name name, Name format)
{
    return UnderRoot("Video/{0}.{1}", name, format);
}

std::string AssetUtility::GetSoundAsset(Name name, Name format)
{
    return UnderRoot("Sounds/{0}.{1}", name, format);
}

std::string AssetUtility::GetVoiceChineseAsset(Name name, Name format)
{
    return UnderRoot("Voice/Chinese/{0}.{1}", name, format);
}

// The name "Chinese/a" gives the same path here as "a" does in GetVoiceChineseAsset.
std::string AssetUtility::GetVoiceAsset(Name name, Name format)
{
    return UnderRoot("Voice/{0}.{1}", name, format);
}

std::string AssetUtility::GetEntityAsset(Name name)
{
    return UnderRoot("Entities/{0}.template", name);
}

std::string AssetUtility::GetUIFormAsset(Name name)
{
    return UnderRoot("UI/Templates/{0}.template", name);
}

std::string AssetUtility::GetUIEffectAsset(Name name)
{
    return UnderRoot("UI/Effect/{0}.template", name);
}

std::string AssetUtility::GetUISpriteAsset(Name name)
{
    return UnderRoot("UI/Sprite/{0}.png", name);
}

// Right under UI, so a name may bring its own folder: "Common/frame" ends up as
// "UI/Common/frame.png" under the root.
std::string AssetUtility::GetUIAsset(Name name)
{
    return UnderRoot("UI/{0}.png", name);
}

std::string AssetUtility::GetUIMaterialAsset(Name name)
{
    return UnderRoot("UI/Materials/{0}.material", name);
}

std::string AssetUtility::GetTextureAsset(Name name)
{
    return UnderRoot("Textures/{0}.png", name);
}

// The folders are in lower case and lie beside UI, unlike those of GetUIEffectAsset.
std::string AssetUtility::GetUIEffectTemplateAsset(Name name)
{
    return UnderRoot("effect/template/{0}.template", name);
}

std::string AssetUtility::GetAtlasAsset(Name name)
{
    return UnderRoot("UI/Atlas/{0}.atlas", name);
}

std::string AssetUtility::GetConfigAsset(Name name)
{
    return UnderRoot("SerializeData/Config/{0}.data", name);
}

std::string AssetUtility::GetMapAsset(Name name)
{
    return UnderRoot("SerializeData/Map/{0}.data", name);
}

std::string AssetUtility::GetAnimationAsset(Name name)
{
    return UnderRoot("Actor/Animation/{0}.clip", name);
}

std::string AssetUtility::GetHotfixDLLAsset(Name name)
{
    return UnderRoot("HotfixDLL/{0}.bytes", name);
}

std::string AssetUtility::GetModelAsset(Name name)
{
    return UnderRoot("Actor/Model/{0}.FBX", name);
}

std::string AssetUtility::GetCameraMovementAsset(Name name)
{
    return UnderRoot("SerializeData/CameraMovementInfo/{0}.data", name);
}

std::string AssetUtility::GetSkeletonAnimationAsset(Name name)
{
    return UnderRoot("UI/SkeletonAnimation/{0}.template", name);
}

std::string AssetUtility::GetBattleMapAsset(Name name)
{
    return UnderRoot("Battle/Map/Template/{0}.template", name);
}

std::string AssetUtility::GetSibuxiangAsset(Name name)
{
    return UnderRoot("Battle/Chars/temp/model/monster/{0}.template", name);
}

std::string AssetUtility::GetBattleUnitAsset(Name name)
{
    return UnderRoot("Battle/Chars/{0}.template", name);
}

std::string AssetUtility::GetBattleSkillAsset(Name name)
{
    return UnderRoot("Battle/Skill/FX/{0}.template", name);
}

// The pattern adds no folder below Battle, so the name must carry whatever lies between it and the
// file.
std::string AssetUtility::GetBattleBuffAsset(Name name)
{
    return UnderRoot("Battle/{0}.template", name);
}

// Every load type but Bytes gets the text table, so a newly added one would too.
std::string AssetUtility::GetDataTableAsset(Name name, ZLLoadType loadType)
{
    return UnderRoot(loadType == ZLLoadType::Bytes ? "DataTables/Bytes/{0}.bytes" : "DataTables/Txt/{0}.txt", name);
}

// With `isOther` the name counts from the root and must bring its own folders.
std::string AssetUtility::GetMaterialAsset(Name name, bool isOther)
{
    return UnderRoot(isOther ? "{0}.material" : "Materials/{0}.material", name);
}

// The number goes in without padding: 7 gives "BarrageData_7.data".
std::string AssetUtility::GetBarrageAsset(int id)
{
    return UnderRoot("SerializeData/BarrageData/BarrageData_{0}.data", std::to_string(id));
}

// Images lie in one folder for each language, whose name must be what NameOf returns.
// GetLocalizationJson uses no language folder.
std::string AssetUtility::GetLocalizationImage(Name name, Engine::SystemLanguage language)
{
    return Engine::Format("{0}{1}/{2}.png", LocalizationPath, NameOf(language), name);
}

std::string AssetUtility::GetLocalizationJson(Name name)
{
    return Engine::Format("{0}{1}.json", LocalizationPath, name);
}

} // namespace Zulmar
