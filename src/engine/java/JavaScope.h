#pragma once

#include <jni.h>

#include <memory>
#include <string>

// JNI as this folder's source files use it. No other folder includes this header.
namespace Engine
{

/// Frames one use of the VM: the local references made inside go with it.
class JavaScope
{
public:
    /// Starts the VM when none runs. Throws JavaError.
    JavaScope();
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;
    ~JavaScope();

    JNIEnv* operator->() const { return m_env; }

    /// Turns a pending Java exception into a JavaError.
    void Check() const;

    /// Passes the result of a JNI call through Check.
    template <class T>
    T Checked(T result) const
    {
        Check();
        return result;
    }

    /// Calls an instance method that answers an object.
    template <class... Args>
    jobject Invoke(jobject target, const char* method, const char* signature, Args... args) const
    {
        jmethodID id = Checked(m_env->GetMethodID(m_env->GetObjectClass(target), method, signature));
        return Checked(m_env->CallObjectMethod(target, id, args...));
    }

    template <class... Args>
    jobject Construct(const char* className, const char* signature, Args... args) const
    {
        jclass type = Checked(m_env->FindClass(className));
        return Checked(m_env->NewObject(type, Checked(m_env->GetMethodID(type, "<init>", signature)), args...));
    }

    jstring NewText(std::string_view text) const;
    std::string Text(jobject text) const;

    /// A reference that outlives this scope; empty for null.
    std::shared_ptr<void> Keep(jobject object) const;

private:
    JNIEnv* m_env;
};

/// On any Java thread. Null reads as empty.
std::string ReadJavaText(JNIEnv* env, jobject text);

/// A class of the package, or of Java itself. Throws JavaError, without starting a VM when there is no "classes.jar".
std::shared_ptr<void> LoadJavaClass(const std::string& name);

} // namespace Engine
