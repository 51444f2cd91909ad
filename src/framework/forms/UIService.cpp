/*
 * Opens, closes and reuses UI forms in groups. OpenForm notes an opening under a new serial id and
 * asks for the template; OnLoaded takes an idle form or makes one, puts it on top of its group and
 * runs its logic's steps. CloseForm takes it off the group and hands it to Recycle. Logic and
 * callbacks may close or destroy nearly anything, so references are tested again after such calls,
 * and an opening missing from m_openings counts as cancelled.
 */
#include "framework/forms/UIService.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/forms/FormGroupHelperBase.h"
#include "framework/resource/ResourceService.h"

#include <algorithm>

using namespace Engine;

namespace Framework
{
namespace
{

// Prefers a child that the scene already has, and leaves its layout alone.
Ref<SceneObject> StretchedChild(SceneObject& parent, const std::string& name)
{
    if (const Ref<SceneObject> stored = parent.Find(name))
        return stored;
    const Ref<SceneObject> child = SceneObject::Create(name, &parent);
    child->AddComponent<UiRect>()->Stretch();
    return child;
}

} // namespace

ENGINE_REGISTER_TYPE(UIService);

void UIService::StoredGroup::DeclareFields(Fields& fields)
{
    fields.Add("name", name).Add("depth", depth);
}

void UIService::DeclareFields(Fields& fields)
{
    fields.Add("groups", m_storedGroups).Add("groupHelper", m_groupHelper).Add("idleCapacity", idleCapacity);
}

Ref<FormGroup> UIService::AddGroup(const std::string& name, int depth)
{
    if (FindGroup(name))
        throw Error(Format("There already is a UI group '{0}'.", name));
    // Made before any object, so that a bad helper name leaves nothing behind in the scene.
    auto helper = Reflected::Create<FormGroupHelperBase>(m_groupHelper);
    if (!helper && !m_groupHelper.empty())
        throw Error(Format("'{0}' is no kind of UI group helper.", m_groupHelper));

    const Ref<SceneObject> object = StretchedChild(*StretchedChild(Owner(), "UI Form Instances"), "UI Group - " + name);
    object->SetAsLastSibling();
    if (helper)
        object->AddComponent(std::move(helper));
    const Ref<FormGroup> group = m_groups.emplace_back(object->AddComponent<FormGroup>());
    group->m_name = name;
    // Comes after the helper was added, since SetDepth looks for it on the same object to pass the
    // depth on.
    group->SetDepth(depth);
    return group;
}

Ref<FormGroup> UIService::FindGroup(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_groups, [&](auto group) { return group && group->Name() == name; });
    return found == m_groups.end() ? nullptr : *found;
}

int UIService::OpenForm(const std::string& assetName, std::string_view groupName, OpenFormOptions options)
{
    const Ref<FormGroup> group = FindGroup(groupName);
    if (!group)
        throw Error(Format("There is no UI group '{0}' to open '{1}' in.", groupName, assetName));
    const int serialId = ++m_lastSerialId;
    // The id then stands for an opening that will not happen, and neither callback is called.
    if (IsShutDown())
        return serialId;

    // The load may outlast this service, so the callback keeps a Ref and tests it.
    const auto failure = [self = Ref(this), serialId](const auto&, LoadAssetStatus, const auto& message, const auto&)
    {
        if (self)
            self->FailOpening(serialId, message);
    };
    ServiceRegistry::Get<ResourceService>()->LoadAsset(assetName, {{this, &UIService::OnLoaded}, failure}, serialId);
    // Noted only after the request, which relies on LoadAsset not calling back before it returns:
    // OnLoaded would find no opening and drop the form.
    m_openings[serialId] = {group, std::move(options)};
    return serialId;
}

Ref<Form> UIService::FindForm(int serialId) const
{
    for (const Ref<Form> form : OpenForms())
        if (form->SerialId() == serialId)
            return form;
    return nullptr;
}

Ref<Form> UIService::FindForm(std::string_view assetName) const
{
    for (const Ref<Form> form : OpenForms())
        if (form->AssetName() == assetName)
            return form;
    return nullptr;
}

void UIService::CloseForm(Ref<Form> form, const std::any& userData)
{
    if (!form || !form->IsOpen())
        return;
    const Ref<FormGroup> group = form->Group();
    // Taken off the group first, so that the form no longer counts as open during OnClose, and
    // closing it again from there does nothing.
    group->Remove(*form);
    form->Notify(&FormLogic::OnClose, IsShutDown(), userData);
    if (group)
        group->Refresh();
    if (form)
        Recycle(form);
}

void UIService::CloseForm(int serialId, const std::any& userData)
{
    // The id may belong to a form that is still loading. Without its entry, OnLoaded gives the
    // asset back and opens nothing.
    m_openings.erase(serialId);
    CloseForm(FindForm(serialId), userData);
}

void UIService::CloseAllForms(const std::any& userData)
{
    m_openings.clear();

    // From the bottom, so that none is resumed only to be closed.
    const std::vector<Ref<Form>> forms = OpenForms();
    // OpenForms lists the top first, hence the reverse walk. It is a copy, as closing changes the
    // groups' own lists.
    std::for_each(forms.rbegin(), forms.rend(), [&](Ref<Form> form) { CloseForm(form, userData); });
}

void UIService::RefocusForm(Ref<Form> form, const std::any& userData)
{
    if (!form || !form->IsOpen())
        return;
    form->Group()->PutOnTop(*form);
    // The forms hear of their new places before OnRefocus, and one of them may close this form on
    // the way.
    form->Group()->Refresh();
    if (form && form->IsOpen())
        form->Notify(&FormLogic::OnRefocus, userData);
}

void UIService::OnWake()
{
    Service::OnWake();
    for (const StoredGroup& group : m_storedGroups)
        AddGroup(group.name, group.depth);
}

void UIService::OnFrame()
{
    // OnUpdate may open and close forms, so the walk goes over a copy and checks each form when
    // its turn comes.
    ListOpenForms(m_updating);
    for (const Ref<Form> form : m_updating)
        if (form && form->IsOpen() && !form->m_told.paused)
            form->Notify(&FormLogic::OnUpdate, Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void UIService::OnShutdown()
{
    // All groups are marked before the first form closes, so that Refresh tells the remaining
    // forms nothing more.
    for (const Ref<FormGroup> group : m_groups)
        if (group)
            group->m_closing = true;
    CloseAllForms();
}

void UIService::OnLoaded(const std::string& assetName, const std::shared_ptr<Asset>& asset, float,
                         const std::any& userData)
{
    const int serialId = std::any_cast<int>(userData);
    // FailOpening removes the entry, so the lookup below finds no group, the asset is given back
    // and the method returns without a form.
    if (!dynamic_cast<const ObjectTemplate*>(asset.get()))
        FailOpening(serialId, Format("'{0}' is not a template.", assetName));

    const auto opening = m_openings.find(serialId);
    const Ref<FormGroup> group = opening == m_openings.end() ? nullptr : opening->second.group;
    Ref<Form> form = group ? TakeIdleForm(asset) : nullptr;
    const bool isNew = group && !form;
    if (isNew)
        form = Instantiate(asset, *group);
    // A new form keeps this load's reference in m_template. An idle one still holds the reference
    // from its own first load, so this second one goes back.
    if (!isNew || !form)
        ServiceRegistry::Get<ResourceService>()->UnloadAsset(asset);
    if (isNew && !form)
        FailOpening(serialId, Format("'{0}' destroyed itself as it woke.", assetName));

    // What woke may have cancelled the opening.
    const auto entry = m_openings.extract(serialId);
    if (!form)
        return;
    // Only a new form gets here, as taking an idle one runs no logic that could cancel. Its
    // OnDestroyed gives the asset back.
    if (!entry)
        return form->Owner().DestroyNow();
    const OpenFormOptions& options = entry.mapped().options;
    form->m_serialId = serialId;
    form->m_pausesCovered = options.pauseCovered;
    if (isNew)
        form->Notify(&FormLogic::OnInit, options.userData);
    // OnInit may have destroyed the form or shut the service down.
    if (!form || IsShutDown())
        return;

    group->PutOnTop(*form);
    form->Notify(&FormLogic::OnOpen, options.userData);
    if (group)
        group->Refresh();
    if (form && form->IsOpen())
        options.success(form);
}

void UIService::FailOpening(int serialId, const std::string& errorMessage)
{
    // Taken out before the callback runs, so an opening fails at most once, and a cancelled one
    // stays silent.
    const auto entry = m_openings.extract(serialId);
    if (entry && entry.mapped().options.failure)
        entry.mapped().options.failure(errorMessage);
    else if (entry)
        Log::Error(Format("A form cannot be opened: {0}", errorMessage));
}

Ref<Form> UIService::TakeIdleForm(const std::shared_ptr<Asset>& asset)
{
    // Forms are matched by the asset object itself, not by name. Of several, the one closed
    // longest ago is taken.
    const auto found = std::ranges::find_if(m_idleForms, [&](auto form) { return form && form->m_template == asset; });
    if (found == m_idleForms.end())
        return nullptr;
    const Ref<Form> form = *found;
    m_idleForms.erase(found);
    return form;
}

Ref<Form> UIService::Instantiate(const std::shared_ptr<Asset>& asset, FormGroup& group)
{
    // The cast relies on OnLoaded having checked the type.
    const Ref<SceneObject> object = static_cast<const ObjectTemplate&>(*asset).Instantiate(&group.Owner());
    if (!object)
        return nullptr;
    const Ref<Form> form = object->AddComponent<Form>();
    form->m_template = asset;
    form->m_logic = object->GetOrAddComponent<FormLogic>();
    return form;
}

void UIService::Recycle(Ref<Form> form)
{
    form->m_serialId = 0;
    m_idleForms.push_back(form);
    form->Notify(&FormLogic::OnRecycle);

    // OnRecycle may destroy forms. Empty references must go before the loop, which would count
    // them and use the front one unchecked.
    std::erase_if(m_idleForms, [](Ref<Form> each) { return !each; });
    // With a capacity of 2 and three idle forms, the front one is destroyed. A negative capacity
    // counts as 0, so that a closed form goes at once.
    while (std::ssize(m_idleForms) > std::max(idleCapacity, 0))
    {
        m_idleForms.front()->Owner().Destroy();
        m_idleForms.erase(m_idleForms.begin());
    }
}

void UIService::ListOpenForms(std::vector<Ref<Form>>& forms) const
{
    forms.clear();
    for (const Ref<FormGroup> group : m_groups)
        if (group)
            std::ranges::copy_if(group->Forms(), std::back_inserter(forms), [](Ref<Form> form) { return bool(form); });
    // Groups are gathered in the order they were added, each from its lowest form up. A with forms
    // 1 and 2, then B with 3, becomes 3, 2, 1, so a search by name meets the highest form of the
    // last group first.
    std::ranges::reverse(forms);
}

std::vector<Ref<Form>> UIService::OpenForms() const
{
    std::vector<Ref<Form>> forms;
    ListOpenForms(forms);
    return forms;
}

} // namespace Framework
