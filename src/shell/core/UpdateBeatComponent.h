#pragma once

#include "engine/base/Delegate.h"
#include "framework/core/Service.h"

#include <any>

namespace Zulmar
{

struct UpdateBeatData
{
    std::any Listener; ///< Kept for the caller; never read.
    Engine::Action Handler;
};

/// Lets code that is no scene component run every frame, late frame or fixed step.
///
/// Handlers run in the order they were added, as often as they were added; one added during a beat still runs in
/// it. Removing takes the last equal handler. A handler's error is logged, and the others still run.
class UpdateBeatComponent final : public Framework::Service
{
public:
    void AddUpdateListener(std::any listener, Engine::Action update);
    void AddLateUpdateListener(std::any listener, Engine::Action lateUpdate);
    void AddFixedUpdateListener(std::any listener, Engine::Action fixedUpdate);

    void DelUpdateListener(const Engine::Action& update);
    void DelLateUpdateListener(const Engine::Action& lateUpdate);
    void DelFixedUpdateListener(const Engine::Action& fixedUpdate);

private:
    using Beat = std::vector<UpdateBeatData>;

    void OnFrame() override { Run(m_listenUpdateActions); }
    void OnLateFrame() override { Run(m_listenLateUpdateActions); }
    void OnFixedStep() override { Run(m_listenFixedUpdateActions); }

    void Run(Beat& beat);
    static void Remove(Beat& beat, const Engine::Action& handler);

    Beat m_listenUpdateActions;
    Beat m_listenLateUpdateActions;
    Beat m_listenFixedUpdateActions;
};

} // namespace Zulmar
