#pragma once

#include "framework/core/JsonHelper.h"

namespace Zulmar
{

/// The game's JSON helper: records nested to any depth, with their lists. Any thread.
class GraphJsonHelper final : public Framework::JsonHelper
{
public:
    using JsonHelper::ToObject;

    /// Not supported: it throws.
    std::any ToObject(const std::type_info& objectType, std::string_view json) const override;

private:
    std::string Write(const Engine::Fields& fields) const override;
    void Read(std::string_view json, const Engine::Fields& fields) const override;
};

} // namespace Zulmar
