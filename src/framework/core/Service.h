#pragma once

#include "engine/scene/SceneObject.h"

namespace Framework
{

/// A scene component that the whole game shares. It registers itself when it wakes, and is shut down with the
/// framework, or when it is destroyed before that. Main thread only.
class Service : public Engine::SceneComponent
{
public:
    /// From its shutdown on a service takes no work and calls nobody back.
    bool IsShutDown() const { return m_isShutDown; }

protected:
    /// An override of either calls this one first.
    void OnWake() override;
    void OnDestroyed() override;

    /// Once. The service is disabled afterwards, so no further step reaches it. It may run inside one of the
    /// service's own callbacks.
    virtual void OnShutdown() {}

private:
    friend class ServiceRegistry;

    void ShutDownOnce();

    bool m_isShutDown = false;
};

enum class ShutdownType
{
    None,
    Restart,
    Quit
};

/// The services of the running scene.
class ServiceRegistry
{
public:
    /// Empty when no such service is registered.
    template <class T>
    static Engine::Ref<T> Get()
    {
        for (const Engine::Ref<Service>& service : All())
            if (const Engine::Ref<T> match = service.As<T>())
                return match;
        return nullptr;
    }

    /// Shuts every service down, last registered first; then restarts or quits at the frame's end.
    static void Shutdown(ShutdownType type);

private:
    friend class Service;

    static std::vector<Engine::Ref<Service>>& All();
};

} // namespace Framework
