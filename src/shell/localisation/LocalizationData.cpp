/*
 * Fills two string tables and answers lookups from them. The start-up table is read at once from a
 * packaged tab-separated text. The main table arrives later as a JSON asset, or at once from the
 * master text when there is no resource service. A lookup in an empty table starts the load,
 * LoadLang notes which language is wanted, and a finished request stores its table and pushes the
 * change event only if that language is still wanted. The rows of InitLanguages must be there
 * first, because a row gives the asset's file name.
 */
#include "shell/localisation/LocalizationData.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/RestartHook.h"
#include "engine/base/Strings.h"
#include "engine/host/Application.h"
#include "engine/io/Json.h"
#include "engine/io/Package.h"
#include "engine/io/PlayerSettings.h"
#include "framework/resource/ResourceService.h"
#include "shell/assets/AssetUtility.h"
#include "shell/core/GMNotification.h"
#include "shell/core/ResourceUtility.h"

#include <algorithm>
#include <set>

namespace Zulmar
{

using namespace Engine;

int LocalizationData::language = static_cast<int>(SystemLanguage::ChineseSimplified);
std::vector<LocalizationData::LanguageItemInfo> LocalizationData::languageDic;
LocalizationData::Table LocalizationData::langData;
LocalizationData::Table LocalizationData::langDataForResources;

namespace
{

/// The header row and two rows of notes come first.
constexpr std::size_t FirstEntryRow = 3;

struct MainTableLoads
{
    // Languages whose request has not been answered yet. Success and failure both take the
    // language out, or it could not be requested again.
    std::set<int> inFlight;
    std::optional<int> wanted;  ///< The language asked for last.
    std::optional<int> arrived; ///< The same, once its table has come, even an empty one.
} s_mainTable;

const RestartHook s_forgetTables(
    []
    {
        LocalizationData::language = static_cast<int>(SystemLanguage::ChineseSimplified);
        LocalizationData::languageDic.clear();
        LocalizationData::langData.clear();
        LocalizationData::langDataForResources.clear();
        // With `wanted` empty, a load from before the restart that still completes is released and
        // ignored, unless its language has been asked for again.
        s_mainTable = {};
    });

template <class Key, class Field>
LocalizationData::LanguageItemInfo* FindLanguage(const Key& key, Field field)
{
    const auto row = std::ranges::find(LocalizationData::languageDic, key, field);
    return row == LocalizationData::languageDic.end() ? nullptr : &*row;
}

LocalizationData::LanguageItemInfo* FindLanguage(int lang)
{
    return FindLanguage(static_cast<SystemLanguage>(lang), &LocalizationData::LanguageItemInfo::key);
}

LocalizationData::Table ReadMainTable(const Asset& asset)
try
{
    LocalizationData::Table table;
    const JsonDocument document(dynamic_cast<const TextAsset&>(asset).Text(), asset.name);
    // A null text is kept as an empty one, so that a lookup can tell it from a key that the table
    // lacks.
    for (const auto& [key, text] : document.Root().Members())
        table[key] = text.IsNull() ? "" : text.AsText();
    return table;
}
catch (const FormatError& error)
{
    Log::Error(error.what());
    return {};
}

void AnnounceMainTable(int lang)
{
    // Set before the event goes out: a listener that looks up texts in a table that came empty
    // would otherwise start the load again.
    s_mainTable.arrived = lang;
    GMNotification::PushNow({}, GMEventID::LocalizationLanguageChange);
}

void RequestMainTable(int lang)
{
    const auto onSuccess = [lang](const std::string&, const std::shared_ptr<Asset>& asset, float, const std::any&)
    {
        s_mainTable.inFlight.erase(lang);
        GameEntry::Resource->UnloadAsset(asset);
        // If Korean is asked for while English is loading, `wanted` is Korean when the English
        // table comes, and that table is dropped.
        if (s_mainTable.wanted != lang)
            return;
        LocalizationData::langData = ReadMainTable(*asset);
        AnnounceMainTable(lang);
    };
    // `wanted` stays and `arrived` stays empty, so the next lookup in the empty table makes a new
    // request.
    const auto onFailure = [lang](const std::string&, Framework::LoadAssetStatus, const std::string&, const std::any&)
    { s_mainTable.inFlight.erase(lang); };

    const std::string path = AssetUtility::GetLocalizationJson(LocalizationData::GetLanguageFileName(lang));
    GameEntry::Resource->LoadAsset(path, {onSuccess, onFailure});
}

// A load of another language that is on its way does not count: the language may have been set since.
bool IsMainTableDue()
{
    const int lang = LocalizationData::language;
    const bool onItsWay = s_mainTable.wanted == lang && s_mainTable.inFlight.contains(lang);
    return !onItsWay && s_mainTable.arrived != lang;
}

} // namespace

void LocalizationData::InitLanguages()
{
    languageDic.clear();
    AddLanguage(SystemLanguage::ChineseSimplified, "简体中文", "local_zhs", "Name_ChineseSimplified");
    AddLanguage(SystemLanguage::ChineseTraditional, "繁體中文", "local_zht", "Name_ChineseTraditional");
    AddLanguage(SystemLanguage::English, "English", "local_en", "Name_English");
    AddLanguage(SystemLanguage::Korean, "한국어", "local_ko", "Name_Korean");
    AddLanguage(SystemLanguage::Japanese, "日本語", "local_ja", "Name_Japanese");
}

void LocalizationData::AddLanguage(SystemLanguage lang, std::string showName, std::string txtFileName,
                                   std::string nameKey)
{
    LanguageItemInfo* const known = FindLanguage(static_cast<int>(lang));
    (known ? *known : languageDic.emplace_back()) = {lang, std::move(showName), std::move(txtFileName),
                                                     std::move(nameKey)};
}

// The main table keeps the earlier language's texts, and lookups go on using them until LoadLang
// empties it.
void LocalizationData::SetLanguage(int lang)
{
    language = lang;
    PlayerSettings::SetInt("vantor_language", lang);
    PlayerSettings::Save();
}

void LocalizationData::ChangeLanguage(SystemLanguage lang)
{
    if (lang == Lang())
        return;
    // The language is set first, because a master table is announced within LoadLang, when Lang()
    // must already give the new one.
    SetLanguage(lang);
    LoadLang(language);
}

SystemLanguage LocalizationData::GetEnumKeyByShowName(std::string_view showName)
{
    const LanguageItemInfo* const row = FindLanguage(showName, &LanguageItemInfo::showName);
    return row ? row->key : SystemLanguage::ChineseSimplified;
}

std::string LocalizationData::GetLanguageShowName(int lang)
{
    const LanguageItemInfo* const row = FindLanguage(lang);
    return row ? row->showName : "";
}

std::string LocalizationData::GetLanguageFileName(int lang)
{
    if (const LanguageItemInfo* const row = FindLanguage(lang))
        return row->txtFileName;
    Log::Error("不存在的语言 " + NameOf(static_cast<SystemLanguage>(lang)));
    return {};
}

void LocalizationData::LoadLang(int lang)
{
    langData.clear();
    s_mainTable.wanted = lang;
    s_mainTable.arrived.reset();
    // A language already on its way is not requested twice. For English, Korean, English in quick
    // succession the third call only sets `wanted` back, and the first request then delivers the
    // table.
    if (!GameEntry::Resource)
        LoadMasterTable(lang);
    else if (s_mainTable.inFlight.insert(lang).second)
        RequestMainTable(lang);
}

void LocalizationData::LoadLangForResource(int lang)
{
    const std::string text =
        ResourceUtility::LoadResourceText("Localization/Localization_resources", !Application::Current().IsEditor());
    std::vector<std::string_view> rows = Split(text, "\r\n");
    // LoadLocalization finds the header and the first entry by row number, so empty rows must go
    // before it. The views point into `text`, which has to outlive that call.
    std::erase(rows, "");
    LoadLocalization(rows, lang, langDataForResources);
}

std::string LocalizationData::TryGetValue(const std::string& key, bool isResourceTemplate)
{
    if (key.empty())
        return {};
    // A reference, so that entries loaded at once below are found by this same lookup.
    const Table& table = isResourceTemplate ? langDataForResources : langData;
    if (table.empty() && isResourceTemplate)
        LoadLangForResource(language);
    else if (table.empty() && IsMainTableDue())
        LoadLang(language);

    const auto entry = table.find(key);
    if (entry == table.end())
        return key;
    return entry->second.empty() ? Format("〇_{0}", key) : entry->second;
}

void LocalizationData::LoadLocalization(const std::vector<std::string_view>& rows, int lang, Table& table)
{
    if (rows.empty())
        return;
    const std::vector<std::string_view> header = Split(rows[0], "\t");
    const auto column = std::ranges::find(header, NameOf(static_cast<SystemLanguage>(lang)));
    if (column == header.end() || column == header.begin())
        return;
    // For a header of four columns with the language in the third, a row must have exactly four
    // fields, and its text is fields[2]. Of two rows with the same key the later one wins.
    for (std::size_t i = FirstEntryRow; i < rows.size(); ++i)
        if (const std::vector<std::string_view> fields = Split(rows[i], "\t");
            fields.size() == header.size() && !fields[0].empty())
            table[std::string(fields[0])] = fields[column - header.begin()];
}

void LocalizationData::LoadMasterTable(int lang)
{
    const std::optional<FileSlice> file = Package::Find("Assets/GameMain/GMResources/Localization/Localization.txt");
    // Nothing is announced for a missing file, so the next lookup tries again.
    if (!file)
        return;
    const std::string text = ReplaceAll(StripByteOrderMark(AsText(file->Read())), "\r\n", "\n");
    std::vector<std::string_view> rows = Split(text, "\n");
    // The table ends at its first empty row, where the start-up table merely skips such rows. A
    // carriage return left in that row would hide the end, hence the replacement above.
    rows.erase(std::ranges::find(rows, ""), rows.end());
    LoadLocalization(rows, lang, langData);
    AnnounceMainTable(lang);
}

} // namespace Zulmar
