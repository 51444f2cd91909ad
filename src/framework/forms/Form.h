#pragma once

#include "engine/io/Asset.h"
#include "framework/forms/FormLogic.h"

#include <optional>

namespace Framework
{

class FormGroup;

/// The UIService's record of one instance of a form, which it adds to the instance's root. An open form whose object
/// is destroyed just leaves its group.
class Form final : public Engine::SceneComponent
{
public:
    /// What OpenForm answered for the present opening; 0 once it is closed.
    int SerialId() const { return m_serialId; }
    const std::string& AssetName() const { return m_template->name; }

    bool IsOpen() const { return bool(m_group); }
    Engine::Ref<FormGroup> Group() const { return m_group; }

    /// At first the template's FormLogic, or a plain one where it has none.
    Engine::Ref<FormLogic> Logic() const { return m_logic; }

    /// Every later step goes to `logic`, which the caller has initialised and opened.
    void SetLogic(Engine::Ref<FormLogic> logic);

private:
    friend class FormGroup;
    friend class UIService;

    /// Where a form stands in its group.
    struct Standing
    {
        std::optional<std::pair<int, int>> depths;
        bool covered = false;
        bool paused = false;
    };

    void OnDestroyed() override;

    /// Tells the logic of one difference from what it was last told. False when there is none.
    bool StepTowards(const Standing& wanted);

    template <class Step, class... Args>
    void Notify(Step step, const Args&... args)
    {
        if (FormLogic* const logic = m_logic.Get())
            logic->Guard([&] { (logic->*step)(args...); });
    }

    int m_serialId = 0;
    bool m_pausesCovered = false;
    Standing m_told;
    std::shared_ptr<Engine::Asset> m_template; // Holds one reference of the ResourceService.
    Engine::Ref<FormGroup> m_group;
    Engine::Ref<FormLogic> m_logic;
};

} // namespace Framework
