#include "shell/gameplay/SortTools.h"

#include "engine/base/RestartHook.h"
#include "shell/gameplay/SortTools2.h"

#include <algorithm>
#include <climits>
#include <deque>

namespace Zulmar
{

using namespace Engine;

namespace
{

struct HeroSort
{
    SortTools::HeroSiftType mHeroSiftType{};
    std::vector<SortTools::SortData> sortDatas;
    std::deque<SortTools::SortData> saveSortDatas;
};

HeroSort s_heroSort;
const RestartHook s_forgetHeroSort([] { s_heroSort = {}; });

// By HeroSiftType.
constexpr int (*HeroComparisons[])(const SortTools::SortData&, const SortTools::SortData&) = {
    SortTools::SortHeroListByFightValue, SortTools::SortHeroListByLevel,      SortTools::SortHeroListByStar,
    SortTools::SortHeroListByGetTime,    SortTools::SortHeroListByRisingStar, SortTools::SortHeroListByLevel2};

int SmallerFirst(int a, int b)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} - b, INT_MIN, INT_MAX));
}

int LargerFirst(int a, int b)
{
    return SmallerFirst(b, a);
}

int StrongerFirst(const SortTools::SortData& a, const SortTools::SortData& b)
{
    return (a.fightValue < b.fightValue) - (a.fightValue > b.fightValue);
}

int FirstDeciding(std::initializer_list<int> verdicts)
{
    for (const int verdict : verdicts)
        if (verdict != 0)
            return verdict;
    return 0;
}

} // namespace

void SortTools::InitData(HeroSiftType heroSiftType)
{
    s_heroSort.mHeroSiftType = heroSiftType;
    s_heroSort.saveSortDatas.assign(s_heroSort.sortDatas.begin(), s_heroSort.sortDatas.end());
    s_heroSort.sortDatas.clear();
}

void SortTools::InitPreload(int num)
{
    s_heroSort.saveSortDatas.resize(s_heroSort.saveSortDatas.size() + std::max(num, 0));
}

SortTools::SortData SortTools::GetData()
{
    if (s_heroSort.saveSortDatas.empty())
        return {};
    const SortData data = s_heroSort.saveSortDatas.front();
    s_heroSort.saveSortDatas.pop_front();
    return data;
}

void SortTools::AddSortData(SortData sortData, int index)
{
    sortData.index = index;
    s_heroSort.sortDatas.push_back(sortData);
}

std::vector<int> SortTools::GetSortIndexs()
{
    if (const auto type = static_cast<std::size_t>(s_heroSort.mHeroSiftType); type < std::size(HeroComparisons))
        SortTools2::MainObjSort2(s_heroSort.sortDatas, HeroComparisons[type]);
    std::vector<int> indices(s_heroSort.sortDatas.size());
    std::ranges::transform(s_heroSort.sortDatas, indices.begin(), &SortData::index);
    s_heroSort.sortDatas.clear();
    return indices;
}

int SortTools::SortHeroListByFightValue(const SortData& a, const SortData& b)
{
    return FirstDeciding({StrongerFirst(a, b), LargerFirst(a.level, b.level), LargerFirst(a.star, b.star),
                          SmallerFirst(a.time, b.time)});
}

int SortTools::SortHeroListByLevel(const SortData& a, const SortData& b)
{
    return FirstDeciding({LargerFirst(a.level, b.level), SortHeroListByFightValue(a, b)});
}

int SortTools::SortHeroListByLevel2(const SortData& a, const SortData& b)
{
    return SortHeroListByLevel(b, a);
}

int SortTools::SortHeroListByStar(const SortData& a, const SortData& b)
{
    return FirstDeciding({LargerFirst(a.star, b.star), SortHeroListByFightValue(a, b)});
}

int SortTools::SortHeroListByGetTime(const SortData& a, const SortData& b)
{
    return SmallerFirst(a.time, b.time);
}

int SortTools::SortHeroListByRisingStar(const SortData& a, const SortData& b)
{
    return FirstDeciding({LargerFirst(a.star, b.star), LargerFirst(a.level, b.level),
                          LargerFirst(a.templeteID, b.templeteID), SmallerFirst(a.time, b.time)});
}

} // namespace Zulmar
