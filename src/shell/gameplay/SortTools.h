#pragma once

#include <cstdint>
#include <vector>

namespace Zulmar
{

/// Orders the heroes of a list, which stays the caller's:
///
///     SortTools::InitData(SortTools::HeroSiftType::Level);
///     for (int i = 0; i < std::ssize(heroes); ++i)
///         SortTools::AddSortData(Fill(SortTools::GetData(), heroes[i]), i);
///     const std::vector<int> order = SortTools::GetSortIndexs();
///
/// There is one sort at a time, shared by all callers. Main thread only.
class SortTools
{
public:
    enum class HeroSiftType
    {
        FightValue,
        Level,
        Star,
        GetTime,
        RisingStar,
        Level2 ///< The reverse of Level.
    };

    struct SortData
    {
        int index = 0; ///< Set by AddSortData.
        std::int64_t fightValue = 0;
        int level = 0;
        int star = 0;
        int time = 0; ///< When the hero was obtained.
        int templeteID = 0;

        // These three are only carried.
        int quality = 0;
        std::int64_t heroId = 0;
        int subtype = 0;
    };

    /// Begins a sort. The records of an unfinished one replace the pool.
    static void InitData(HeroSiftType heroSiftType);

    /// Adds `num` zeroed records to the pool.
    static void InitPreload(int num);

    /// The pool's first record, with the values that it had, or a zeroed one.
    static SortData GetData();

    static void AddSortData(SortData sortData, int index);

    /// Ends the sort, and answers the indices in order. An unknown type keeps the order they were added in.
    static std::vector<int> GetSortIndexs();

    // Negative when `a` comes first: the difference of the deciding keys, as far as an int holds it, or only its sign
    // for fight values.
    static int SortHeroListByFightValue(const SortData& a, const SortData& b);
    static int SortHeroListByLevel(const SortData& a, const SortData& b);
    static int SortHeroListByLevel2(const SortData& a, const SortData& b);
    static int SortHeroListByStar(const SortData& a, const SortData& b);
    static int SortHeroListByGetTime(const SortData& a, const SortData& b);
    static int SortHeroListByRisingStar(const SortData& a, const SortData& b);
};

} // namespace Zulmar
