/*
 * Lists the services as they wake and drops them when they are destroyed. Destruction and the
 * registry's Shutdown both pass through ShutDownOnce.
 */
#include "framework/core/Service.h"

#include "engine/host/Application.h"

namespace Framework
{

void Service::OnWake()
{
    ServiceRegistry::All().emplace_back(this);
}

void Service::OnDestroyed()
{
    ShutDownOnce();
    std::erase(ServiceRegistry::All(), this);
}

void Service::ShutDownOnce()
{
    // The flag is set before OnShutdown runs, so a nested call returns here.
    if (std::exchange(m_isShutDown, true))
        return;
    Guard([this] { OnShutdown(); });
    SetEnabled(false);
}

void ServiceRegistry::Shutdown(ShutdownType type)
{
    // A copy, since a service destroyed during the loop erases itself from the list; the test
    // below skips it.
    const std::vector<Engine::Ref<Service>> services = All();
    for (auto service = services.rbegin(); service != services.rend(); ++service)
        if (*service)
            (*service)->ShutDownOnce();

    if (type == ShutdownType::Restart)
        Engine::Application::Current().Restart();
    else if (type == ShutdownType::Quit)
        Engine::Application::Current().Quit();
}

std::vector<Engine::Ref<Service>>& ServiceRegistry::All()
{
    static std::vector<Engine::Ref<Service>> services;
    return services;
}

} // namespace Framework
