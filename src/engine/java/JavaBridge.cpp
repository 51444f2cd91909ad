#include "engine/java/JavaBridge.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Mailbox.h"
#include "engine/io/MemoryFile.h"
#include "engine/io/Package.h"
#include "engine/java/JavaObject.h"
#include "engine/java/JavaScope.h"
#include "engine/java/NamedCallReceiver.h"
#include "engine/scene/Scene.h"

#include <mutex>

namespace Engine
{
namespace
{

/// The classes of one package, behind a class loader of their own.
struct PackagedClasses
{
    std::shared_ptr<void> loader;
    std::shared_ptr<void> player;
    Mailbox calls;
};

// Only the main thread changes it, under the lock; Java threads read it under the lock. It is no static object with
// a destructor, because they may still run while the process exits.
PackagedClasses* s_classes = nullptr;
std::mutex s_classesMutex;

void DeliverNamedCall(const std::string& objectName, const std::string& method, const std::string& text)
{
    std::vector<Ref<SceneComponent>> components;
    if (const Ref<SceneObject> object = Scene::Find(objectName))
        for (const auto& component : object->Components())
            components.emplace_back(component.get());

    bool received = false;
    for (const Ref<SceneComponent>& component : components)
        if (auto* receiver = dynamic_cast<NamedCallReceiver*>(component.Get()))
            received = receiver->OnNamedCall(method, text) || received;
    if (!received)
        Log::Error(Format("Java called '{0}' on '{1}', which nothing receives.", method, objectName));
}

void JNICALL CallScene(JNIEnv* env, jclass caller, jstring objectName, jstring methodName, jstring text)
{
    Action call = [object = ReadJavaText(env, objectName), method = ReadJavaText(env, methodName),
                   argument = ReadJavaText(env, text)] { DeliverNamedCall(object, method, argument); };
    const std::lock_guard lock(s_classesMutex);
    if (s_classes && env->IsSameObject(caller, static_cast<jobject>(s_classes->player.get())))
        s_classes->calls.Post(std::move(call));
}

jobject NewClassLoader(const JavaScope& java, const std::string& jarPath)
{
    jobject address = java.Construct("java/net/URL", "(Ljava/lang/String;)V", java.NewText("file:" + jarPath));
    jobject addresses = java.Checked(java->NewObjectArray(1, java->GetObjectClass(address), address));
    return java.Construct("java/net/URLClassLoader", "([Ljava/net/URL;)V", addresses);
}

jobject LoadClassWith(const JavaScope& java, const std::shared_ptr<void>& loader, const std::string& name)
{
    return java.Invoke(static_cast<jobject>(loader.get()), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;",
                       java.NewText(name));
}

// Empty when the package has no such class, or none that answers: its other classes serve all the same.
std::shared_ptr<void> ConnectPlayerClass(const JavaScope& java, const std::shared_ptr<void>& loader)
{
    std::string name = "callScene";
    std::string signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(&CallScene)};
    try
    {
        jobject player = LoadClassWith(java, loader, JavaBridge::PlayerClass);
        java.Checked(java->RegisterNatives(static_cast<jclass>(player), &method, 1));
        return java.Keep(player);
    }
    catch (const JavaError& error)
    {
        Log::Warning(Format("Java cannot call the scene: {0}", error.what()));
        return nullptr;
    }
}

std::unique_ptr<PackagedClasses> OpenPackagedClasses()
{
    const std::optional<FileSlice> jar = Package::Find("classes.jar");
    if (!jar)
        throw JavaError("The package holds no classes.jar.");

    // Java cannot read a jar inside a zip file, so it gets a copy in memory. It opens that with the first class.
    const MemoryFile copy("classes.jar", jar->Read());

    const JavaScope java;
    auto classes = std::make_unique<PackagedClasses>();
    classes->loader = java.Keep(NewClassLoader(java, copy.Path()));
    classes->player = ConnectPlayerClass(java, classes->loader);
    return classes;
}

std::unique_ptr<PackagedClasses> ExchangeClasses(std::unique_ptr<PackagedClasses> classes)
{
    const std::lock_guard lock(s_classesMutex);
    return std::unique_ptr<PackagedClasses>(std::exchange(s_classes, classes.release()));
}

} // namespace

std::shared_ptr<void> LoadJavaClass(const std::string& name)
{
    if (!s_classes)
        ExchangeClasses(OpenPackagedClasses());
    const JavaScope java;
    return java.Keep(LoadClassWith(java, s_classes->loader, name));
}

void JavaBridge::DeliverCalls()
{
    if (s_classes)
        s_classes->calls.Deliver();
}

void JavaBridge::Close()
{
    ExchangeClasses(nullptr);
}

} // namespace Engine
