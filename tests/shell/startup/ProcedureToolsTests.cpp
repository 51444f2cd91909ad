/*
 * Checks the helpers behind the startup procedures: comparing versions, writing byte counts,
 * deciding whether packaged resources must be unpacked, building the version server's addresses
 * and reading its answers. Most tests run a table of inputs through one static function. The
 * address test also sets the shared Device and GameEntry, from which the addresses take their
 * clock, platform, package and channel.
 */
#include "engine/base/Error.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/UnpackProcedures.h"
#include "shell/startup/VersionServer.h"
#include "support/EngineTest.h"

#include <climits>

namespace Testing
{
namespace
{

using namespace Zulmar;

using ProcedureToolsTest = EngineTest;

// With equal part counts the result is the first difference itself, as 2 - 5 = -3 for "1.2.9"
// against "1.5.0". Unequal counts give -1 whichever side is longer, so swapping the arguments does
// not always swap the sign. Parts that are no number, or too large for one, count as 0.
TEST_F(ProcedureToolsTest, ComparesVersionsByPartCountAndThenByNumber)
{
    // On purpose, the last: a difference beyond 32 bits is clamped, as one that wrapped would turn the order round.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.0.10", "1.0.9", 1}, {"1.2", "1.2.0", -1},   {"2.0", "1.0.0", -1},
        {"1.x.0", "1.0.0", 0},  {"", "0.0.0", 0},       {"1..", "1.0.000", 0},
        {"1.2.9", "1.5.0", -3}, {"9999999999", "0", 0}, {"2147483647", "-2", INT_MAX}};
    for (const auto& [first, second, order] : cases)
        EXPECT_EQ(ProcedureTools::CompareVersion(first, second), order) << first << " against " << second;
}

TEST_F(ProcedureToolsTest, WritesByteCounts)
{
    // The unit is chosen before rounding: 1,048,575 is still below 1 MB, so it is written as
    // 1024.00 KB. Negative counts stay in bytes.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5000, "-5000 Bytes"},    {1023, "1023 Bytes"},  {1024, "1.00 KB"},      {1536, "1.50 KB"},
        {1'048'575, "1024.00 KB"}, {1 << 20, "1.00 MB"},  {5LL << 30, "5.00 GB"}, {1LL << 40, "1.00 TB"},
        {1LL << 50, "1.00 PB"},    {INT64_MAX, "8.00 EB"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(ProcedureTools::GetByteLengthString(count), text);
}

TEST_F(ProcedureToolsTest, AnUnpackIsDueForAnOlderGameResourceVersionOrDate)
{
    const VersionInfo packaged{.GameVersion = "1.0.10", .InternalResourceVersion = 5, .VersionDatetime = 100};
    // The game version decides first, by number, so "1.0.2" is older than "1.0.10" and "1.0.11"
    // needs no unpack whatever else it holds. With equal game versions, a lower resource version
    // or an earlier date is enough on its own.
    const std::tuple<const char*, int, int, bool> cases[] = {{"1.0.2", 9, 900, true},   {"1.0.11", 1, 1, false},
                                                             {"1.0.10", 4, 900, true},  {"1.0.10", 9, 99, true},
                                                             {"1.0.10", 5, 100, false}, {"1.0.10", 6, 101, false}};
    for (const auto& [game, resources, date, isDue] : cases)
    {
        const VersionInfo local{.GameVersion = game, .InternalResourceVersion = resources, .VersionDatetime = date};
        EXPECT_EQ(ProcedureStreamingAssetsCheckVersion::IsLocalUseOldVersion(local, packaged), isDue)
            << game << " " << resources << " " << date;
    }
}

TEST_F(ProcedureToolsTest, AddressesNameTheChannelThePlatformAndTheTime)
{
    // 2000-01-01 00:00:01 on the wall clock, whatever the time zone: 730,119 days after the start of the year 1.
    Engine::Device& device = Engine::Device::Current();
    const auto utc = std::chrono::system_clock::from_time_t(946'684'801);
    // Freezes the clock first, because the next line asks LocalNow for the zone's offset at just
    // this instant.
    device.now = [utc] { return utc; };
    // Moves the clock back by that offset, so that adding it again gives one second past midnight
    // in any zone.
    device.now = [utc, offset = device.LocalNow().time_since_epoch() - utc.time_since_epoch()] { return utc - offset; };
    GameEntry::PackageName = "com.a";
    GameEntry::CurServerData.versionUrl = "http://host/version.php";

    // The time counts steps of 100 ns: 730,119 days of 864,000,000,000 steps, plus 10,000,000 for
    // the one second, make 630822816010000000.
    EXPECT_EQ(VersionServer::BuildInfoAddress(),
              "http://host/version.php?platform=Android&packageID=com.a&time=630822816010000000");
    EXPECT_EQ(VersionServer::RemoteRecordAddress("http://cdn/7"),
              "http://cdn/7/VersionInfo.json?time=630822816010000000");
    GameEntry::Channel = 3;
    device.platform = Engine::PlatformKind::IPhone;
    EXPECT_TRUE(VersionServer::BuildInfoAddress().starts_with("http://host/com.a_version.php?platform=IOS&"));
    device.platform = Engine::PlatformKind::Linux;
    // A platform without a name for the address throws instead of sending a wrong one.
    EXPECT_THROW(VersionServer::BuildInfoAddress(), Engine::Error);
}

TEST_F(ProcedureToolsTest, AnAnswerIsItsRecordOrNothing)
{
    // The last answer is sound JSON, but a number stands where a text is expected, so the whole
    // record is refused.
    for (const char* answer : {"", "null", "[]", "7", "<html>", R"({"GameVersion": 1, "CurrentVersion": 1})"})
        EXPECT_FALSE(VersionServer::ReadBuildInfo(answer) || VersionServer::ReadRemoteRecord(answer)) << answer;

    // The byte order mark is skipped and the unknown field ignored. JSON turns the doubled
    // backslash into a single one, and the reader then removes that too, giving "a/b".
    const auto info = VersionServer::ReadBuildInfo("\xEF\xBB\xBF"
                                                   R"({"UpdateUrl": "a\\/b", "resourcesVersion": "1x", "new": 1})");
    EXPECT_EQ(info.value().UpdateUrl, "a/b");
    EXPECT_EQ(info->CurrentVersion, "0.0.0");
    // "1x" is not a number as a whole, so it counts as 0 and not as 1.
    EXPECT_EQ(VersionServer::ResourceVersionOf(*info), 0);
    EXPECT_EQ(VersionServer::ReadRemoteRecord(R"({"GameVersion": ""})").value().GameVersion, "0.0.0");
}

} // namespace
} // namespace Testing
