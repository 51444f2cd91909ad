#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// A scene component that Java may call, by the name of its object and of a method, with one text.
class NamedCallReceiver
{
public:
    virtual ~NamedCallReceiver() = default;

    /// On the main thread, at the start of a frame. Answers whether it has such a method.
    virtual bool OnNamedCall(std::string_view method, const std::string& text) = 0;
};

} // namespace Engine
