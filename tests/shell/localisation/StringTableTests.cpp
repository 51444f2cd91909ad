/*
 * Checks how text tables are read, when they are loaded and what a look-up answers meanwhile.
 * Look-ups answer at once, with the key itself while the table is absent, and a table's arrival is
 * announced through a notification. The fixture records a look-up made inside that notification,
 * so the list shows both how often and with which texts tables arrived.
 */
#include "engine/io/FileSystem.h"
#include "shell/core/GMNotification.h"
#include "shell/localisation/Localization.h"
#include "shell/localisation/LocalizationData.h"
#include "support/shell/ShellTest.h"

#include <gmock/gmock.h>

namespace Zulmar
{
namespace
{

using Engine::SystemLanguage;

class StringTables : public Testing::ShellTest
{
protected:
    /// Boots, and listens as a localised screen does: each announcement looks a text up.
    void BootAndListen()
    {
        Boot();
        GMNotification::AddNotification(GMEventID::LocalizationLanguageChange,
                                        [this](const std::any&, const Framework::GameEventArgs&)
                                        { announced.push_back(Localization::GetString("hi")); });
    }

    void AwaitAnnouncements(std::size_t count)
    {
        ASSERT_TRUE(StepUntil([&] { return announced.size() >= count; }));
        // Runs some 50 frames more, so that a surplus announcement has time to arrive and fail the
        // exact comparison that follows. With a count of 0 this is the whole wait.
        int frames = 0;
        ASSERT_TRUE(StepUntil([&] { return ++frames > 50; }));
    }

    std::vector<std::string> announced;
};

TEST_F(StringTables, TheStartUpTableTakesWellFormedRowsOfItsColumn)
{
    // The two rows after the heading are no data, and the empty line is not counted as one of
    // them: otherwise the second "note" row would be taken and "note" would read "x".
    project.Write("Packaged/Localization/Localization_resources.txt",
                  "key\tEnglish\tChineseSimplified\r\nnote\tx\tx\r\n\r\nnote\tx\tx\r\n"
                  "a\tone\t旧\r\nshort\tx\r\nblank\tx\t\r\na\ttwo\t新\r\n");
    BootAsPackage();
    // The later of two rows with the same key wins. A row too short for the column is ignored, so
    // its key comes back, while an empty cell yields the key behind a mark.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "新"}, {"note", "note"}, {"short", "short"}, {"blank", "〇_blank"}, {"", ""}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Localization::GetString(key, true), text);
}

TEST_F(StringTables, TheFirstLookUpLoadsTheMainTableOnce)
{
    WriteAsset("Localization/local_zhs.json", R"({"hi": "你好", "level": "第{0}关"})");
    BootAndListen();
    // The first look-up starts the load and the second must not start another. Both come before
    // the table and return the key.
    EXPECT_EQ(Localization::GetString("hi") + Localization::GetString("hi"), "hihi");
    AwaitAnnouncements(1);
    EXPECT_THAT(announced, testing::ElementsAre("你好"));
    EXPECT_EQ(Localization::StrFormat("level", 3), "第3关");
    // Without arguments the result is the key, not the pattern with its open placeholder.
    EXPECT_EQ(Localization::StrFormat("level"), "level");
}

TEST_F(StringTables, OnlyTheLanguageAskedForLastArrives)
{
    WriteAsset("Localization/local_en.json", R"({"hi": "Hello"})");
    WriteAsset("Localization/local_ja.json", R"({"hi": "こんにちは"})");
    BootAndListen();
    // Three changes follow each other without a frame between them. The loads of the first two are
    // superseded, so one announcement comes, although English was asked for twice.
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Japanese, SystemLanguage::English})
        LocalizationData::ChangeLanguage(language);
    AwaitAnnouncements(1);
    EXPECT_THAT(announced, testing::ElementsAre("Hello"));
    EXPECT_THAT(Engine::ReadTextFile(data / "Settings.json"), testing::HasSubstr(R"("vantor_language": "10")"));
}

TEST_F(StringTables, ALookUpAfterTheLanguageWasSetLoadsThatLanguage)
{
    WriteAsset("Localization/local_zhs.json", R"({"hi": "你好"})");
    WriteAsset("Localization/local_en.json", R"({"hi": "Hello"})");
    BootAndListen();
    Localization::GetString("hi");
    // Setting the language starts no load by itself. The next look-up does, and the Chinese table
    // that was already on its way must not be announced.
    LocalizationData::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(Localization::GetString("hi"), "hi");
    AwaitAnnouncements(1);
    EXPECT_THAT(announced, testing::ElementsAre("Hello"));
}

TEST_F(StringTables, TheLanguageTableAnswersByNameAndKnowsOnlyItsFive)
{
    BootAndListen();
    EXPECT_EQ(LocalizationData::GetEnumKeyByShowName("English"), SystemLanguage::English);
    // The name must match in case. An unknown one falls back to simplified Chinese.
    EXPECT_EQ(LocalizationData::GetEnumKeyByShowName("english"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LocalizationData::GetLanguageShowName(23) + LocalizationData::GetLanguageFileName(41), "한국어local_zht");
    EXPECT_EQ(LocalizationData::GetLanguageShowName(1) + LocalizationData::GetLanguageFileName(1), "");
    // Both look-ups of language 1 give an empty text, but just one of them reports it.
    EXPECT_THAT(log.Errors(), testing::ElementsAre("E 不存在的语言 1"));

    // This stores the language without loading its table, and changing to the language that is
    // already set does nothing.
    LocalizationData::SetLanguage(22);
    LocalizationData::ChangeLanguage(SystemLanguage::Japanese);
    AwaitAnnouncements(0);
    EXPECT_TRUE(announced.empty()) << "neither loads a table";
    EXPECT_THAT(Engine::ReadTextFile(data / "Settings.json"), testing::HasSubstr(R"("vantor_language": "22")"));
}

TEST_F(StringTables, AnUnreadableTableIsAnnouncedOnceAndNotLoadedAgain)
{
    // A number where a text is expected spoils the table. The failure is still announced, and the
    // listener's own look-up then must not start the load again, which would repeat the error
    // without end.
    WriteAsset("Localization/local_zhs.json", R"({"hi": 1})");
    BootAndListen();
    Localization::GetString("hi");
    AwaitAnnouncements(1);
    EXPECT_THAT(announced, testing::ElementsAre("hi"));
    EXPECT_EQ(log.Count("local_zhs.json: hi: expected a text"), 1);
}

TEST_F(StringTables, WithoutTheGameTheMasterTableServes)
{
    WriteAsset("Localization/Localization.txt", "key\tChineseSimplified\n-\n-\nhi\t你好\n\nafter\t之后\n");
    // Nothing is booted here, so the look-up reads the table directly and has its answer at once.
    // The empty line ends this table, so "after" is not found and comes back as its key.
    EXPECT_EQ(Localization::GetString("hi") + Localization::GetString("after"), "你好after");
}

} // namespace
} // namespace Zulmar
