#pragma once

#include "engine/base/Device.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Zulmar
{

/// The languages, the current one, and the two string tables: the main one, which is a resource, and the start-up
/// one, which is packaged so that it is there before any resource is. A restart empties them. Main thread only.
class LocalizationData
{
public:
    struct LanguageItemInfo
    {
        Engine::SystemLanguage key;
        std::string showName;
        std::string txtFileName;
        std::string nameKey;
    };

    using Table = std::unordered_map<std::string, std::string>;

    /// The number of the current Engine::SystemLanguage.
    static int language;

    /// One row for each language, in the order they were added.
    static std::vector<LanguageItemInfo> languageDic;
    static Table langData;
    static Table langDataForResources;

    static void InitLanguages();

    /// Replaces the row of the same language.
    static void AddLanguage(Engine::SystemLanguage lang, std::string showName, std::string txtFileName,
                            std::string nameKey);

    static Engine::SystemLanguage Lang() { return static_cast<Engine::SystemLanguage>(language); }

    /// Also stores it in the player's settings. No table is loaded.
    static void SetLanguage(Engine::SystemLanguage lang) { SetLanguage(static_cast<int>(lang)); }
    static void SetLanguage(int lang);

    /// Sets another language and loads its main table. The start-up table stays as it is.
    static void ChangeLanguage(Engine::SystemLanguage lang);

    /// Simplified Chinese when no row has that name.
    static Engine::SystemLanguage GetEnumKeyByShowName(std::string_view showName);

    /// Empty for a language without a row; for the file name that is logged too.
    static std::string GetLanguageShowName(int lang);
    static std::string GetLanguageFileName(int lang);

    /// Empties the main table and starts loading it; GMEventID::LocalizationLanguageChange tells when it is there.
    /// Of several loads the one asked for last counts. A tool that runs a project without starting the game gets
    /// the project's master table instead, at once.
    static void LoadLang(int lang);

    /// Adds this language's column of the packaged start-up table, at once.
    static void LoadLangForResource(int lang);

    /// The text of `key`; the key itself when the table lacks it, and "〇_" before the key when its text is empty.
    /// An empty table is loaded first, which for the main table is too late for this answer.
    static std::string TryGetValue(const std::string& key, bool isResourceTemplate);

private:
    static void LoadLocalization(const std::vector<std::string_view>& rows, int lang, Table& table);
    static void LoadMasterTable(int lang);
};

} // namespace Zulmar
