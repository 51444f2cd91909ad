/*
 * Registers the binding components, names their stored fields and keeps one table of singleton
 * instances by type, which ComponentSingleton fills on waking.
 */
#include "shell/core/ComponentBinding.h"

#include "engine/base/RestartHook.h"
#include "engine/io/Fields.h"

#include <typeindex>

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(ComponentAutoBindTool);
ENGINE_REGISTER_TYPE(ComponentView);

namespace
{

std::unordered_map<std::type_index, Ref<SceneComponent>> s_singletons;

// Without this, a restarted run would find used slots and destroy its first singletons.
const RestartHook s_forgetSingletons([] { s_singletons.clear(); });

} // namespace

void ComponentAutoBindTool::DeclareFields(Fields& fields)
{
    fields.Add("m_BindComs", m_BindComs);
}

void ComponentView::DeclareFields(Fields& fields)
{
    fields.Add("Type", Type);
}

Ref<SceneComponent>& SingletonSlot(const std::type_info& type)
{
    // The first request for a type creates an empty slot, which the caller fills through the
    // reference.
    return s_singletons[type];
}

} // namespace Zulmar
