#include "framework/core/BaseService.h"

#include "engine/host/Application.h"

namespace Framework
{

ENGINE_REGISTER_TYPE(BaseService);

bool BaseService::EditorResourceMode() const
{
    return Engine::Application::Current().IsEditor();
}

} // namespace Framework
