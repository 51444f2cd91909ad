#pragma once

#include "engine/io/Fields.h"
#include "engine/io/Reflected.h"

#include <any>

namespace Framework
{

/// How the framework turns objects into JSON and back. The scene names the helper on the BaseService. An object is
/// anything that declares its fields; a text that does not fit is an Engine::FormatError.
class JsonHelper : public Engine::Reflected
{
public:
    template <Engine::Record T>
    std::string ToJson(T obj) const
    {
        return Write(Engine::Fields(obj));
    }

    template <Engine::Record T>
    T ToObject(std::string_view json) const
    {
        T obj{};
        Read(json, Engine::Fields(obj));
        return obj;
    }

    /// For a type that is only known at run time. A helper need not support it.
    virtual std::any ToObject(const std::type_info& objectType, std::string_view json) const = 0;

private:
    virtual std::string Write(const Engine::Fields& fields) const = 0;
    virtual void Read(std::string_view json, const Engine::Fields& fields) const = 0;
};

} // namespace Framework
