#pragma once

#include "engine/base/Error.h"

#include <memory>
#include <vector>

// Calls into the classes of the package's "classes.jar". The first one starts the Java VM. Main thread only.
namespace Engine
{

/// A Java exception, or a class, member or VM that is not there.
class JavaError : public Error
{
public:
    using Error::Error;
};

/// Each is passed as a java.lang.String.
using JavaArguments = std::vector<std::string>;

class JavaClass;

/// Keeps a Java object alive until the last copy goes. A call on an empty one is a JavaError like any other.
///
/// A method is found by its name, its number of arguments and `Result`: void, bool or std::string, for which a null
/// reads as empty.
class JavaObject
{
public:
    JavaObject() = default;

    explicit operator bool() const { return m_reference != nullptr; }

    template <class Result = void>
    Result Call(const std::string& method, const JavaArguments& arguments = {}) const;

    JavaClass Class() const;

private:
    friend class JavaClass;

    explicit JavaObject(std::shared_ptr<void> reference) : m_reference(std::move(reference)) {}

    std::shared_ptr<void> m_reference;
};

class JavaClass
{
public:
    /// By its full name, such as "com.example.Shop".
    explicit JavaClass(const std::string& name);

    /// The object in a public static field; empty for null.
    JavaObject StaticField(const std::string& name) const;

    template <class Result = void>
    Result CallStatic(const std::string& method, const JavaArguments& arguments = {}) const;

private:
    friend class JavaObject;

    explicit JavaClass(std::shared_ptr<void> reference) : m_reference(std::move(reference)) {}

    std::shared_ptr<void> m_reference;
};

} // namespace Engine
