#include "engine/java/JavaObject.h"

#include "engine/java/JavaScope.h"

namespace Engine
{
namespace
{

constexpr std::string_view JavaTextType = "Ljava/lang/String;";

/// How a method with this result is named and called.
template <class Result>
struct JavaResult;

template <>
struct JavaResult<void>
{
    static constexpr std::string_view Type = "V";
    static constexpr auto OnObject = &JNIEnv::CallVoidMethodA;
    static constexpr auto OnClass = &JNIEnv::CallStaticVoidMethodA;
};

template <>
struct JavaResult<bool>
{
    static constexpr std::string_view Type = "Z";
    static constexpr auto OnObject = &JNIEnv::CallBooleanMethodA;
    static constexpr auto OnClass = &JNIEnv::CallStaticBooleanMethodA;
};

template <>
struct JavaResult<std::string>
{
    static constexpr std::string_view Type = JavaTextType;
    static constexpr auto OnObject = &JNIEnv::CallObjectMethodA;
    static constexpr auto OnClass = &JNIEnv::CallStaticObjectMethodA;
};

template <class Result>
std::string MethodSignature(const JavaArguments& arguments)
{
    std::string signature = "(";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        signature += JavaTextType;
    return signature + ")" + std::string(JavaResult<Result>::Type);
}

template <class Result, class Function, class Target>
Result CallMethod(const JavaScope& java, Function function, Target target, jmethodID id, const JavaArguments& arguments)
{
    std::vector<jvalue> values;
    for (const std::string& argument : arguments)
        values.push_back({.l = java.NewText(argument)});
    const auto call = [&] { return (java.operator->()->*function)(target, id, values.data()); };

    if constexpr (std::is_same_v<Result, std::string>)
        return java.Text(java.Checked(call()));
    else if constexpr (std::is_same_v<Result, bool>)
        return java.Checked(call()) != JNI_FALSE;
    else
    {
        call();
        java.Check();
    }
}

jobject RequireObject(const std::shared_ptr<void>& reference)
{
    if (!reference)
        throw JavaError("The Java object is null.");
    return static_cast<jobject>(reference.get());
}

} // namespace

template <class Result>
Result JavaObject::Call(const std::string& method, const JavaArguments& arguments) const
{
    jobject target = RequireObject(m_reference);
    const JavaScope java;
    const std::string signature = MethodSignature<Result>(arguments);
    jmethodID id = java.Checked(java->GetMethodID(java->GetObjectClass(target), method.c_str(), signature.c_str()));
    return CallMethod<Result>(java, JavaResult<Result>::OnObject, target, id, arguments);
}

JavaClass JavaObject::Class() const
{
    jobject target = RequireObject(m_reference);
    const JavaScope java;
    return JavaClass(java.Keep(java->GetObjectClass(target)));
}

JavaClass::JavaClass(const std::string& name) : m_reference(LoadJavaClass(name)) {}

// By reflection, because JNI finds a field only by its exact type.
JavaObject JavaClass::StaticField(const std::string& name) const
{
    const JavaScope java;
    jobject field = java.Invoke(RequireObject(m_reference), "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;",
                                java.NewText(name));
    return JavaObject(java.Keep(java.Invoke(field, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", jobject())));
}

template <class Result>
Result JavaClass::CallStatic(const std::string& method, const JavaArguments& arguments) const
{
    auto* target = static_cast<jclass>(RequireObject(m_reference));
    const JavaScope java;
    const std::string signature = MethodSignature<Result>(arguments);
    jmethodID id = java.Checked(java->GetStaticMethodID(target, method.c_str(), signature.c_str()));
    return CallMethod<Result>(java, JavaResult<Result>::OnClass, target, id, arguments);
}

template void JavaObject::Call(const std::string&, const JavaArguments&) const;
template bool JavaObject::Call(const std::string&, const JavaArguments&) const;
template std::string JavaObject::Call(const std::string&, const JavaArguments&) const;
template void JavaClass::CallStatic(const std::string&, const JavaArguments&) const;
template bool JavaClass::CallStatic(const std::string&, const JavaArguments&) const;
template std::string JavaClass::CallStatic(const std::string&, const JavaArguments&) const;

} // namespace Engine
