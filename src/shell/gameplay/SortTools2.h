#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

namespace Zulmar
{

/// Sorts in place by a comparison whose negative result puts its first argument first. An empty comparison does
/// nothing. One that contradicts itself or throws gives some order of the same elements.
class SortTools2
{
public:
    template <class T, class Compare>
        requires std::same_as<std::invoke_result_t<Compare, const T&, const T&>, int>
    static void MainObjSort(std::vector<T>& list, Compare compare)
    {
        MainObjSort2(list, std::move(compare));
    }

    /// An exchange sort: quadratic, and with an order of equal elements all its own.
    template <class T, class Compare>
        requires std::same_as<std::invoke_result_t<Compare, const T&, const T&>, std::int64_t>
    static void MainObjSort(std::vector<T>& list, Compare compare)
    {
        const std::function<std::int64_t(const T&, const T&)> comparison = std::move(compare);
        for (std::size_t i = 0; comparison && i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j)
                if (comparison(list[i], list[j]) > 0 && j < list.size())
                    std::swap(list[i], list[j]);
    }

    /// The comparison must leave the list alone.
    template <class T>
    static void MainObjSort2(std::vector<T>& list, std::type_identity_t<std::function<int(const T&, const T&)>> compare)
    {
        if (!compare)
            return;
        const auto isBefore = [&](std::size_t a, std::size_t b) { return compare(list.at(a), list.at(b)) < 0; };
        std::vector<T> sorted;
        sorted.reserve(list.size());
        for (const std::size_t place : SortedPlaces(list.size(), isBefore))
            sorted.push_back(std::move(list.at(place)));
        list = std::move(sorted);
    }

private:
    static std::vector<std::size_t> SortedPlaces(std::size_t count,
                                                 const std::function<bool(std::size_t, std::size_t)>& isBefore);
};

} // namespace Zulmar
