/*
 * Checks the hero sort, the general list sort and the rating of devices, mostly at the edges where
 * one result turns into another. The hero sort keeps its state in static members: InitData picks
 * the filter, AddSortData collects heroes with their indices, and GetSortIndexs sorts and returns
 * those indices. A test therefore has to begin with InitData.
 */
#include "engine/base/Device.h"
#include "shell/gameplay/DevicePerformanceUtil.h"
#include "shell/gameplay/SortTools.h"
#include "shell/gameplay/SortTools2.h"

#include <gmock/gmock.h>

#include <climits>
#include <numeric>

namespace Zulmar
{
namespace
{

using testing::ElementsAre;
using enum SortTools::HeroSiftType;

TEST(HeroSorting, EachFilterFallsBackThroughItsKeys)
{
    // Fight value, level, star, time and template.
    // On purpose, the last: differences of keys are clamped, as one that wrapped would sort this hero backwards.
    const SortTools::SortData heroes[] = {{0, 100, 5, 3, 40, 1},
                                          {0, 100, 5, 3, 30, 1},
                                          {0, 100, 5, 4, 50, 1},
                                          {0, 100, 6, 1, INT_MAX, 1},
                                          {0, 90, 5, 3, 60, 2},
                                          {0, INT64_MAX, 1, 3, 20, 1},
                                          {0, INT64_MIN, INT_MIN, 9, INT_MIN, 1}};
    // By fight value, hero 5 leads. Heroes 0 to 3 tie at 100, so level puts 3 first, then star
    // puts 2 next, and then the earlier time puts 1 before 0. An unknown filter keeps the order of
    // adding. Between heroes 5 and 6, a wrapped difference of the fight values would be -1 instead
    // of a large positive number.
    const std::pair<SortTools::HeroSiftType, std::vector<int>> cases[] = {
        {FightValue, {5, 3, 2, 1, 0, 4, 6}},
        {Level, {3, 2, 1, 0, 4, 5, 6}},
        {Level2, {6, 5, 4, 0, 1, 2, 3}},
        {Star, {6, 2, 5, 1, 0, 4, 3}},
        {GetTime, {6, 5, 1, 0, 2, 4, 3}},
        {RisingStar, {6, 2, 4, 1, 0, 5, 3}},
        {SortTools::HeroSiftType{-1}, {0, 1, 2, 3, 4, 5, 6}}};
    for (const auto& [type, order] : cases)
    {
        SortTools::InitData(type);
        for (int i = 0; i < std::ssize(heroes); ++i)
            SortTools::AddSortData(heroes[i], i);
        EXPECT_EQ(SortTools::GetSortIndexs(), order) << static_cast<int>(type);
    }
    EXPECT_EQ(SortTools::SortHeroListByGetTime(heroes[0], heroes[1]), 10);
}

TEST(HeroSorting, OnlyAnUnfinishedSortRefillsThePool)
{
    SortTools::InitData(Level);
    SortTools::InitPreload(2);
    SortTools::AddSortData({.level = 7}, 0);
    SortTools::InitData(Level);
    // The sort above was not finished, so InitData took its entry back into the pool, and GetData
    // hands it out with the old level still in it. A finished sort, as below, returns nothing to
    // the pool.
    EXPECT_EQ(SortTools::GetData().level, 7);
    EXPECT_EQ(SortTools::GetData().level, 0);

    SortTools::AddSortData({.level = 8}, 4);
    EXPECT_THAT(SortTools::GetSortIndexs(), ElementsAre(4));
    SortTools::InitData(Level);
    EXPECT_EQ(SortTools::GetData().level, 0);
}

TEST(ListSorting, AnyComparisonLeavesTheSameElements)
{
    std::vector<int> list{21, 22, 10};
    // The result is a multiple of 2^32, so its low 32 bits are zero and narrowing it to int would
    // make all elements look equal. 21 and 22 do tie and change places: the sort is not stable.
    SortTools2::MainObjSort(list, [](int a, int b) { return std::int64_t{a / 10 - b / 10} * (INT64_C(1) << 32); });
    EXPECT_THAT(list, ElementsAre(10, 22, 21));
    SortTools2::MainObjSort2(list, nullptr);
    SortTools2::MainObjSort(list, [](int a, int b) { return b - a; });
    EXPECT_THAT(list, ElementsAre(22, 21, 10));

    std::vector<int> numbers(200);
    std::iota(numbers.begin(), numbers.end(), 0);
    for (const int period : {1, 3})
    {
        list = numbers;
        // Contradicts itself on purpose: period 1 answers -1 each time, period 3 runs through 0, 1
        // and -1. The order is then open, but no element may be lost or doubled.
        SortTools2::MainObjSort(list, [calls = 0, period](int, int) mutable { return ++calls % period - 1; });
        EXPECT_TRUE(std::ranges::is_permutation(list, numbers));
    }
}

TEST(DeviceTiers, TheWeakestPartDecides)
{
    using enum DevicePerformanceLevel;
    // The limits lie at 5 processors, at 6000 and 3000 MB of graphics memory and at 8000 and 6000
    // MB of system memory, each value still belonging to the better side. One vendor id gives Low
    // however strong the rest is.
    const struct
    {
        int vendor, processors, graphics, system;
        DevicePerformanceLevel level;
    } cases[] = {{0, 5, 6000, 8000, High}, {0x8086, 8, 6000, 8000, Low}, {0, 4, 6000, 8000, Low},
                 {0, 8, 6000, 7999, Mid},  {0, 8, 6000, 5999, Low},      {0, 8, 5999, 8000, Mid},
                 {0, 8, 3000, 6000, Mid},  {0, 8, 2999, 8000, Low}};
    Engine::Device& device = Engine::Device::Current();
    for (const auto& each : cases)
    {
        device.graphicsVendorId = each.vendor;
        device.processorCount = each.processors;
        device.graphicsMemoryMegabytes = each.graphics;
        device.systemMemoryMegabytes = each.system;
        EXPECT_EQ(DevicePerformanceUtil::GetDevicePerformanceLevel(), each.level) << &each - cases;
    }
}

} // namespace
} // namespace Zulmar
