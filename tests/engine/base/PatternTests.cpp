/*
 * Checks that regular expressions work on UTF-8 text by whole characters while their offsets count
 * bytes, and that broken text is tolerated.
 */
#include "engine/base/Error.h"
#include "engine/base/Pattern.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Pattern, GivesGroupsWithTheirByteOffsets)
{
    const auto matches = Pattern(R"((\w)=(\d+)(!)?)").Matches("金=12, b=3!");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].groups[1].text, "金");
    // 金 takes three bytes and the equals sign one, so the digits start at byte 4.
    EXPECT_EQ(matches[0].groups[2].offset, 4u);
    EXPECT_EQ(matches[0].groups[3].text, "");
    EXPECT_EQ(matches[1].text, "b=3!");
    EXPECT_EQ(matches[1].offset, 8u);
    EXPECT_EQ(matches[1].End(), 12u);
}

TEST(Pattern, ReplacesEmptyMatchesBetweenWholeCharacters)
{
    EXPECT_EQ(Pattern(R"((?<=\d)(?=(\d{3})+$))").Replace("1234567", ","), "1,234,567");
    EXPECT_EQ(Pattern("x*").Replace("中文", "-"), "-中-文-");
    EXPECT_EQ(Pattern(R"(\s)").Replace("a\u3000b\u00a0c\n", ""), "abc");
    EXPECT_TRUE(Pattern("^$").IsMatch({}));
}

TEST(Pattern, CopesWithBadBytesLongTextsAndBadExpressions)
{
    EXPECT_EQ(Pattern("z").Replace("\xffz\xe4\xb8z\xe4", "_"), "\xff_\xe4\xb8_\xe4");
    EXPECT_FALSE(Pattern("a.z").IsMatch("a\xffz"));
    // A matcher that called itself for each repeat could run out of stack here.
    EXPECT_TRUE(Pattern("^(a|b)*$").IsMatch(std::string(20000, 'a')));
    EXPECT_THROW(Pattern("(a"), FormatError);
}
