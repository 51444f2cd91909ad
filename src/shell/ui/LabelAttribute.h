#pragma once

#include <string>
#include <utility>

namespace Zulmar
{

/// The caption that an editing tool shows for a stored field. It has no effect on a running game.
struct LabelAttribute
{
    explicit LabelAttribute(std::string label) : name(std::move(label)) {}

    std::string name;
};

} // namespace Zulmar
