#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Zulmar
{

/// A button with one hook for each pointer event, which rests for a moment after every click.
class GMButton : public Engine::Button
{
public:
    using Hook = Engine::Delegate<void(const Engine::PointerEvent&)>;

    void SetTimeInterVal(float timer) { timeInterval = timer; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    void DeclareFields(Engine::Fields& fields) override;

    /// For the game's code. The shell reads neither.
    std::string SoundID = "1";
    Engine::Ref<Engine::Text> Text;

    Hook onPointerDown;
    Hook onPointerUp;
    Hook onPointerEnter;
    Hook onPointerExit;
    Hook onPointerClick; ///< Runs before the listeners of onClick.

    bool IsPress = false;
    bool canClick = true;
    float timeInterval = 0.2f; ///< The rest, in seconds of game time.
    float curTime = 0;         ///< How much of it has passed.

private:
    void OnFrame() override;
};

} // namespace Zulmar
