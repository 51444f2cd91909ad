#include "engine/java/JavaScope.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/java/JavaObject.h"

#include <dlfcn.h>

#include <cstdlib>

namespace Engine
{
namespace
{

// A process gets one VM and cannot start another, so it is never shut down.
JavaVM* s_vm = nullptr;

JavaVM* StartVm()
{
    const char* home = std::getenv("JAVA_HOME");
    const std::string path = Format("{0}/lib/server/libjvm.so", home && *home ? home : "/usr/lib/jvm/default-java");
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!create)
        throw JavaError(Format("There is no Java VM: {0}", dlerror()));

    // The player keeps its own signals. The VM fences the main thread's stack in at the size given here.
    std::string texts[] = {"-Xrs", "-Xss8m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts)
        options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_TRUE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (const jint result = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create)(&vm, &env, &arguments))
        throw JavaError(Format("The Java VM '{0}' does not start: error {1}.", path, result));
    return vm;
}

JNIEnv* ThreadEnvironment()
{
    void* env = nullptr;
    s_vm->GetEnv(&env, JNI_VERSION_1_8);
    return static_cast<JNIEnv*>(env);
}

void ReleaseJavaReference(void* reference)
{
    if (JNIEnv* env = ThreadEnvironment())
        env->DeleteGlobalRef(static_cast<jobject>(reference));
}

} // namespace

JavaScope::JavaScope()
{
    if (!s_vm)
        s_vm = StartVm();
    m_env = ThreadEnvironment();
    if (!m_env)
        throw JavaError("Java may be called from the main thread only.");
    m_env->PushLocalFrame(32);
    Check();
}

JavaScope::~JavaScope()
{
    m_env->PopLocalFrame(nullptr);
}

void JavaScope::Check() const
{
    if (!m_env->ExceptionCheck())
        return;
    jthrowable thrown = m_env->ExceptionOccurred();
    m_env->ExceptionClear();
    jmethodID describe = m_env->GetMethodID(m_env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    jobject description = describe ? m_env->CallObjectMethod(thrown, describe) : nullptr;
    m_env->ExceptionClear();
    throw JavaError(description ? Text(description) : "A Java exception.");
}

// Through UTF-16: what JNI calls UTF-8 has no characters beyond U+FFFF.
jstring JavaScope::NewText(std::string_view text) const
{
    const std::u16string units = ToUtf16(text);
    return Checked(m_env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
}

std::string JavaScope::Text(jobject text) const
{
    return ReadJavaText(m_env, text);
}

std::shared_ptr<void> JavaScope::Keep(jobject object) const
{
    if (!object)
        return nullptr;
    return {m_env->NewGlobalRef(object), ReleaseJavaReference};
}

std::string ReadJavaText(JNIEnv* env, jobject text)
{
    if (!text)
        return {};
    const jsize length = env->GetStringLength(static_cast<jstring>(text));
    std::u16string units(length, u'\0');
    env->GetStringRegion(static_cast<jstring>(text), 0, length, reinterpret_cast<jchar*>(units.data()));
    return FromUtf16(units);
}

} // namespace Engine
