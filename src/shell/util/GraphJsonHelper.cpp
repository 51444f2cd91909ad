#include "shell/util/GraphJsonHelper.h"

#include "engine/base/Error.h"

namespace Zulmar
{

ENGINE_REGISTER_TYPE(GraphJsonHelper);

std::any GraphJsonHelper::ToObject(const std::type_info&, std::string_view) const
{
    throw Engine::Error("ToObject(Type objectType, string json)");
}

std::string GraphJsonHelper::Write(const Engine::Fields& fields) const
{
    return fields.ToJson();
}

void GraphJsonHelper::Read(std::string_view json, const Engine::Fields& fields) const
{
    fields.Read(Engine::JsonDocument(json, "JSON text").Root());
}

} // namespace Zulmar
