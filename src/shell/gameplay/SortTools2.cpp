#include "shell/gameplay/SortTools2.h"

#include <list>
#include <numeric>

namespace Zulmar
{

// A linked list sorts by merging alone, which stays in bounds whatever the comparison answers. std::sort and
// std::stable_sort rely on the comparison to stop their inner loops.
std::vector<std::size_t> SortTools2::SortedPlaces(std::size_t count,
                                                  const std::function<bool(std::size_t, std::size_t)>& isBefore)
{
    std::list<std::size_t> places(count);
    std::iota(places.begin(), places.end(), 0);
    places.sort(std::cref(isBefore));
    return {places.begin(), places.end()};
}

} // namespace Zulmar
