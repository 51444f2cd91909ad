#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/ui/Image.h"
#include "framework/core/BaseService.h"
#include "shell/core/Records.h"
#include "shell/util/ACT.h"
#include "shell/util/GraphJsonHelper.h"
#include "shell/util/StringUtils.h"
#include "shell/util/Util.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

namespace Zulmar
{
namespace
{

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> cases)
{
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Numbers, AreAbbreviatedAndGrouped)
{
    ExpectTexts({{Util::FomatStringNum(9999, 2), "9999"},
                 {Util::FomatStringNum(10000, 2), "1万"},
                 {Util::FomatStringNum(12399, 2), "1.23万"},
                 {Util::FomatStringNum(19999, 0), "1万"},
                 {Util::FomatStringNum(15000, INT_MAX), "1.5万"},
                 {Util::FomatStringNum(99999999, 2), "10000万"},
                 {Util::FomatStringNum(123456789, 3), "1.234亿"},
                 {Util::FomatStringNum(1000000000000, 2), "1万亿"},
                 {Util::FomatStringNum(INT64_MAX, 2), "9223372万亿"},
                 {Util::FomatStringNum(-50000, 2), "-50000"},
                 {Util::GetNumberString(-123), "-123"},
                 {Util::GetNumberString(1234567), "1,234,567"},
                 {Util::GetNumberString(INT64_MIN), "-9,223,372,036,854,775,808"},
                 {Util::ToBigNum(9) + Util::ToBigNum(10) + Util::ToBigNum(-1), "九"}});
}

TEST(Numbers, AreReadFromChineseNumerals)
{
    const std::pair<const char*, int> cases[] = {{"十五", 15},
                                                 {"二十", 20},
                                                 {"一千零五十", 1050},
                                                 {"两千", 2000},
                                                 {"三万五千", 35000},
                                                 {"一百二十万", 1200000},
                                                 {"二十五万", 250000},
                                                 {"一亿五千万", 150000000},
                                                 {"零五", 5},
                                                 {"二五", 0},
                                                 {"五零", 0},
                                                 {"十a", 0},
                                                 {"", 0},
                                                 {"123", 123},
                                                 {"二十一亿四千七百四十八万三千六百四十七", INT_MAX},
                                                 {"二十一亿四千七百四十八万三千六百四十八", 0},
                                                 {"九万亿亿亿", 0},
                                                 {"2147483648", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Util::ConvertToInt(text), number) << text;
    EXPECT_EQ(Util::ReplaceBigNums("第二十关有三个，等一下，十一下，五"), "第20关有3个，等一下，十一下，5");
    EXPECT_THAT((std::array{StringUtils::GetNumbers("Level12"), StringUtils::GetNumbers("a-3\xFF"),
                            StringUtils::GetNumbers("1-2"), StringUtils::GetNumbers("none")}),
                ElementsAre(12, -3, 0, 0));
}

TEST(Texts, AreCutTimedAndSized)
{
    ExpectTexts({{Util::CutString("abcdef", 4, false, "..."), "abc..."},
                 {Util::CutString("abcd", 4, false, "..."), "abcd"},
                 {Util::CutString("中文字", 4, true, ""), "中文"},
                 {Util::CutString("中文字", 4, true, "…"), "中…"},
                 {Util::CutString("中", 1, true, "…"), "…"},
                 {Util::CutString("a😀b", 2, false, ""), "a"},
                 {Util::CutString("a😀b", 3, false, "~"), "a~"},
                 {StringUtils::GetHourAndMinAndSec(360000), "100:00:00"},
                 {StringUtils::GetHourAndMinAndSec(-5), "00:00:00"},
                 {StringUtils::GetMinAndSec(3725), "02:05"},
                 {StringUtils::GetDayAndHourAndMinAndSec(90061), "1天 01:01:01"},
                 {StringUtils::GetLengthString(1023), "1023 B"},
                 {StringUtils::GetLengthString(1152), "1.13 KB"},
                 {StringUtils::GetLengthString(1048575), "1024.00 KB"},
                 {StringUtils::GetLengthString(1048576), "1.00 MB"},
                 {StringUtils::GetLengthString(std::int64_t{1} << 40), "1024.00 GB"},
                 {StringUtils::SpecialCharacters("a\\nb\\u3000"), "a\nb\u3000"}});
    EXPECT_FALSE(StringUtils::CompareVersion("1.0.10", "1.0.9"));
    EXPECT_TRUE(StringUtils::CompareVersion("1.0", "1.0") && StringUtils::IsLegalName("张三abc123"));
    for (const char* name : {"", "a b", "a_b", "Ａ", "abc\n", "abc\xFF",
                             "\xFF"
                             "abc"})
        EXPECT_FALSE(StringUtils::IsLegalName(name)) << name;
}

// The digests are from md5sum and zlib.
TEST(Texts, AreHashedAndEncoded)
{
    ExpectTexts({{Util::CRC32String(AsBytes("123456789")), "CBF43926"},
                 {Util::CRC32String({}), "0"},
                 {Util::UserMd5("中"), "AED1DFBC31703955E64806B799B67645"},
                 {Util::UrlEncode("a\n中"), "%61%0a%e4%b8%ad"},
                 {WebUtility::EscapeString("a b/中~"), "a%20b%2F%E4%B8%AD~"},
                 {WebUtility::UnescapeString("a%20+%E4%b8%AD%zz%4"), "a +中%zz%4"},
                 {StringParseHelper::Encode("a\xFF"), "a\uFFFD"}});
}

using UtilWithScene = Testing::UiTest;

TEST_F(UtilWithScene, ListsAreSplitAndBadPartsAreNamed)
{
    EXPECT_THAT(Util::ReadSimpleConfig("a=1\r\nb\n\ra=2\nc=x=y"),
                ElementsAre(Pair("a", "2"), Pair("b", ""), Pair("c", "x")));
    EXPECT_THAT(Util::StrToLines("a\r\n\rb\n"), ElementsAre("a", "", "b"));
    EXPECT_THAT(StringUtils::GetArray<std::string>("1,,3", ','), ElementsAre("1", "", "3"));
    EXPECT_THAT(StringUtils::GetArray<bool>("True; false", ';'), ElementsAre(true, false));
    EXPECT_THAT(StringUtils::GetDictionary<float>("2.5|1", '|'), ElementsAre(Pair(1, 2), Pair(2.5f, 1)));
    EXPECT_THAT((StringUtils::GetKeyValArray<int, std::string>("1|a&2&3|c")), ElementsAre(Pair(1, "a"), Pair(3, "c")));
    EXPECT_THAT(log.Errors(), ElementsAre("E StringUtils.GetArray.keyValue.count is error"));
    EXPECT_THAT([] { StringUtils::GetArray<std::uint8_t>("1,256", ','); },
                ThrowsMessage<FormatError>(HasSubstr("'256'")));
    EXPECT_THAT([] { StringUtils::GetDictionary<int>("1,01", ','); }, ThrowsMessage<FormatError>(HasSubstr("'1,01'")));

    std::vector<int> numbers = Util::ArrayConcat(Util::ArrayConcat(std::vector{1, 2}, std::vector{3, 4}), 5);
    EXPECT_THAT(Util::ArrayDelete(Util::ArrayDelete(numbers, 9), -1), ElementsAre(2, 3, 4));
    EXPECT_THAT(Util::Random(numbers), testing::Not(ElementsAre(1, 2, 3, 4, 5)));
    Util::SortListInt(numbers);
    EXPECT_THAT(numbers, ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(UtilWithScene, BytesAreDumpedAndFilesRead)
{
    Util::DumpBytes(AsBytes("0123456789abcde\xE9"
                            "A\nB!"),
                    19);
    EXPECT_THAT(log.Lines(), ElementsAre("I 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 E9         0123456789abcdeé",
                                         "I 41 0A 42" + std::string(48, ' ') + "A.B"));
    EXPECT_THROW(Util::DumpBytes(AsBytes("ab"), 3), Error);

    for (const char* stored : {"中", "\xEF\xBB\xBF中", "\xFF\xFE\x2D\x4E", "\xFE\xFF\x4E\x2D"})
    {
        Util::WriteFile(stored, data / "text");
        EXPECT_EQ(Util::ReadAllText(data / "text"), "中");
    }
    EXPECT_THROW(Util::ReadAllText(data / "missing"), IoError);
}

TEST_F(UtilWithScene, ATreeIsFadedAndTakenOutOfReach)
{
    const auto panel = Panel("Panel", {0, 0, 100, 100});
    const auto hidden = Panel("Hidden", {0, 0, 10, 10}, panel)->GetComponent<Image>();
    hidden->SetColor(Util::GetColor("#ff0000"));
    hidden->Owner().SetActive(false);
    Util::SetGoAlpha(panel, 0.5f);
    EXPECT_EQ(hidden->GetColor(), (Color{1, 0, 0, 0.5f}));

    for (const bool isCatch : {false, true})
    {
        Util::SetGoIsRaycastTarget(panel, isCatch);
        Step();
        EXPECT_EQ(HitAt({50, 50}), isCatch ? "Panel" : "");
    }
}

TEST_F(UtilWithScene, ACaptureHoldsWhatTheCameraSees)
{
    project.Write("white.png", AsText(EncodePng(*Texture::White())));
    Make(R"({"name": "Card", "position": [-50, 0, 5], "scale": [10000, 10000, 1],
             "components": [{"type": "SpriteRenderer", "sprite": {"asset": "white.png"}}]})");
    const auto camera = Add<Camera>("Eye");
    camera->background = {0, 0, 1, 1};
    const auto capture = Util::CaptureCamera(camera, {5, 5, 8.9f, 4});
    Texture pixels(8, 4);
    capture->ReadInto(pixels);
    EXPECT_EQ(pixels.GetPixel(1, 2), Colors::White);
    EXPECT_EQ(pixels.GetPixel(6, 2), camera->background);
    EXPECT_EQ(capture->name, "Eye_capture");
    EXPECT_FALSE(camera->target);
}

TEST_F(UtilWithScene, TheFrameworkUsesTheJsonHelperThatTheSceneNames)
{
    const auto& json =
        Make(R"({"name": "Base", "components": [{"type": "BaseService", "jsonHelper": "GraphJsonHelper"}]})")
            ->GetComponent<Framework::BaseService>()
            ->Json();
    const std::string text =
        R"({"ipConfig":[{"ip":"a\"","port":1,"type":"","versionUrl":""},{"ip":"中","port":2,"type":"","versionUrl":""}]})";
    EXPECT_EQ(json.ToJson(json.ToObject<IpConfig>(text)), text);
    EXPECT_THROW(json.ToObject(typeid(IpConfig), text), Error);
}

TEST(Disguise, ComputesWithoutShowingADigit)
{
    EXPECT_EQ(ACT::Encrypt(1234567890), "ZmRtKwXbVq");
    EXPECT_EQ(ACT::Decrypt(ACT::Encrypt(INT64_MAX)), INT64_MAX);
    const std::string big = ACT::Encrypt(3'000'000'000);
    const std::pair<std::string, std::int64_t> cases[] = {
        {ACT::Add(big, big), 6'000'000'000},
        {ACT::Subtract(big, big), 0},
        {ACT::Divide(big, ACT::Encrypt(0)), 0},
        {ACT::Multiply(ACT::Encrypt(1LL << 32), ACT::Encrypt((1LL << 32) + 1)), 1LL << 32},
        {ACT::Divide(7, 2), 3},
        {ACT::Divide(7, 0), 0},
        {ACT::Multiply(65536, 65537), 65536},
        {ACT::Subtract(INT_MIN, 1), INT_MAX},
        {"Z中?", 100}};
    for (const auto& [disguised, number] : cases)
        EXPECT_EQ(ACT::Decrypt(disguised), number);

    EXPECT_THAT([] { ACT::Subtract(2, 5); }, ThrowsMessage<Error>(HasSubstr("-3")));
    EXPECT_THROW(ACT::Add(INT_MAX, 1), Error);
    EXPECT_THROW(ACT::Divide(INT_MIN, -1), Error);
    EXPECT_THROW(ACT::Decrypt(""), Error);
    EXPECT_THROW(ACT::Decrypt(std::string(19, 'V')), Error);
}

} // namespace
} // namespace Zulmar
