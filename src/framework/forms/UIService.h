#pragma once

#include "engine/base/Delegate.h"
#include "framework/core/Service.h"
#include "framework/forms/FormGroup.h"

#include <map>

namespace Framework
{

struct OpenFormOptions
{
    /// Whether the forms below it in its group are paused, and so hidden.
    bool pauseCovered = false;

    /// For the logic's OnInit and OnOpen.
    std::any userData = {};

    /// After its OnOpen, unless that closed it again.
    Engine::Delegate<void(Engine::Ref<Form> form)> success = nullptr;

    /// Without it, a failure is logged.
    Engine::Delegate<void(const std::string& errorMessage)> failure = nullptr;
};

/// Opens UI forms from templates and drives their FormLogic.
///
///     ui->OpenForm("Assets/Shop.template", "Default", {.pauseCovered = true, .userData = shopId});
///
/// Its object's child "UI Form Instances" holds one object "UI Group - NAME" for each group, in the order they were
/// added, and each of those its forms. Any of these that the scene lacks is made. A closed form is kept aside, and
/// serves the next opening of its template.
class UIService final : public Service
{
public:
    void DeclareFields(Engine::Fields& fields) override;

    /// Throws an Error when the name is taken.
    Engine::Ref<FormGroup> AddGroup(const std::string& name, int depth = 0);

    /// Empty when there is none.
    Engine::Ref<FormGroup> FindGroup(std::string_view name) const;

    /// Answers the serial id of this opening. The form opens on top of the group once its template has loaded,
    /// never inside this call. Throws an Error when there is no such group.
    int OpenForm(const std::string& assetName, std::string_view groupName, OpenFormOptions options = {});

    bool IsLoading(int serialId) const { return m_openings.contains(serialId); }

    /// An open form; of several from one template, the highest in the last group. Empty when there is none.
    Engine::Ref<Form> FindForm(int serialId) const;
    Engine::Ref<Form> FindForm(std::string_view assetName) const;

    /// One that is not open is ignored.
    void CloseForm(Engine::Ref<Form> form, const std::any& userData = {});

    /// A form that is still loading never opens, and its opener hears nothing.
    void CloseForm(int serialId, const std::any& userData = {});

    /// Those that are still loading too.
    void CloseAllForms(const std::any& userData = {});

    /// Moves an open form to the top of its group.
    void RefocusForm(Engine::Ref<Form> form, const std::any& userData = {});

    /// How many closed forms are kept. Beyond that, the one closed longest ago is destroyed.
    int idleCapacity = 16;

private:
    struct StoredGroup
    {
        std::string name;
        int depth = 0;

        void DeclareFields(Engine::Fields& fields);
    };

    struct Opening
    {
        Engine::Ref<FormGroup> group;
        OpenFormOptions options;
    };

    void OnWake() override;
    void OnFrame() override;
    void OnShutdown() override;

    void OnLoaded(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset, float duration,
                  const std::any& serialId);
    void FailOpening(int serialId, const std::string& errorMessage);
    Engine::Ref<Form> TakeIdleForm(const std::shared_ptr<Engine::Asset>& asset);
    static Engine::Ref<Form> Instantiate(const std::shared_ptr<Engine::Asset>& asset, FormGroup& group);
    void Recycle(Engine::Ref<Form> form);

    /// The top of the last group first.
    void ListOpenForms(std::vector<Engine::Ref<Form>>& forms) const;
    std::vector<Engine::Ref<Form>> OpenForms() const;

    std::vector<StoredGroup> m_storedGroups;
    std::string m_groupHelper; // A registered FormGroupHelperBase; empty for none.

    std::vector<Engine::Ref<FormGroup>> m_groups;
    std::map<int, Opening> m_openings;
    std::vector<Engine::Ref<Form>> m_idleForms;
    std::vector<Engine::Ref<Form>> m_updating; // Kept between frames for its memory.
    int m_lastSerialId = 0;
};

} // namespace Framework
