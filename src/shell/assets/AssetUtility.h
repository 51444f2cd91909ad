/*
 * Declares static functions that turn a name, and for some a format or a variant, into the full
 * path of an asset. They share no state and need no order of calls. Names are read during the call
 * alone and the result is a string of its own, so temporaries may be passed. A path that comes
 * back says nothing about whether the asset exists.
 */
#pragma once

#include "shell/core/GameEntry.h"

namespace Zulmar
{

/// The one place that knows where each kind of asset lies. Names and formats go in unchecked. Any thread.
class AssetUtility
{
public:
    using Name = std::string_view;

    // Ends with a slash, because what follows is appended directly. It repeats the root that
    // UnderRoot puts in front in AssetUtility.cpp, so the two must change together.
    static constexpr std::string_view LocalizationPath = "Assets/GameMain/GMResources/Localization/";

    static std::string GetFontAsset(Name name);
    static std::string GetSceneAsset(Name name);
    static std::string GetSceneTemplate(Name name);
    // Here and in the sound and voice methods the format is the extension without its dot.
    static std::string GetVideoAsset(Name name, Name format);
    static std::string GetSoundAsset(Name name, Name format);
    static std::string GetVoiceChineseAsset(Name name, Name format);
    static std::string GetVoiceAsset(Name name, Name format);
    static std::string GetEntityAsset(Name name);
    static std::string GetUIFormAsset(Name name);
    static std::string GetUIEffectAsset(Name name);
    static std::string GetUISpriteAsset(Name name);
    static std::string GetUIAsset(Name name);
    static std::string GetUIMaterialAsset(Name name);
    static std::string GetTextureAsset(Name name);
    static std::string GetUIEffectTemplateAsset(Name name);
    static std::string GetAtlasAsset(Name name);
    static std::string GetConfigAsset(Name name);
    static std::string GetMapAsset(Name name);
    static std::string GetAnimationAsset(Name name);
    static std::string GetHotfixDLLAsset(Name name);
    static std::string GetModelAsset(Name name);
    static std::string GetCameraMovementAsset(Name name);
    static std::string GetSkeletonAnimationAsset(Name name);
    static std::string GetBattleMapAsset(Name name);
    static std::string GetSibuxiangAsset(Name name);
    static std::string GetBattleUnitAsset(Name name);
    static std::string GetBattleSkillAsset(Name name);
    static std::string GetBattleBuffAsset(Name name);
    static std::string GetDataTableAsset(Name name, ZLLoadType loadType);
    static std::string GetMaterialAsset(Name name, bool isOther);
    static std::string GetBarrageAsset(int id);
    static std::string GetLocalizationImage(Name name, Engine::SystemLanguage language);
    static std::string GetLocalizationJson(Name name);
};

} // namespace Zulmar
