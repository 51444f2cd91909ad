/*
 * Tells whether the game runs in the editor, and hands out one JSON helper that is made by name on
 * first use and then kept.
 */
#include "framework/core/BaseService.h"

#include "engine/base/Error.h"
#include "engine/host/Application.h"
#include "framework/core/JsonHelper.h"

namespace Framework
{

ENGINE_REGISTER_TYPE(BaseService);

bool BaseService::EditorResourceMode() const
{
    return Engine::Application::Current().IsEditor();
}

const JsonHelper& BaseService::Json()
{
    if (!m_jsonHelper)
        m_jsonHelper = Reflected::Create<JsonHelper>(m_jsonHelperName);
    // A failed creation leaves the pointer null, so the next call tries again.
    if (!m_jsonHelper)
        throw Engine::Error("There is no JSON helper named '" + m_jsonHelperName + "'.");
    return *m_jsonHelper;
}

void BaseService::DeclareFields(Engine::Fields& fields)
{
    fields.Add("jsonHelper", m_jsonHelperName);
}

} // namespace Framework
