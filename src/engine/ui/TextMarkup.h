#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine
{

struct TextStyle
{
    static constexpr int LargestSize = 1000;

    int size = 24;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color; ///< Without one, the label's own.

    bool operator==(const TextStyle&) const = default;
};

struct StyledCharacter
{
    TextStyle style;
    bool isTag = false;
};

/// What the tags in `text` make of each of its characters, starting from `plain`.
///
/// The tags are `<b>`, `<i>`, `<color=#rrggbb>` (any form that Color::Parse reads) and `<size=40>`, each with its
/// closing one; a tag that stays open holds to the end. All else is ordinary text, so "1 < 2" needs no escaping.
std::vector<StyledCharacter> ReadMarkup(std::u16string_view text, const TextStyle& plain);

} // namespace Engine
