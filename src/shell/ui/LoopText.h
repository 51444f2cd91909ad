#pragma once

#include "engine/ui/Text.h"

namespace Zulmar
{

/// A marquee: two labels with one text move left, and each goes round behind the other once that has reached 0.
class LoopText : public Engine::SceneComponent
{
public:
    /// Starts it anew, with the first label at 0 and the second at `distance`.
    void SetText(const std::string& text, float unitsPerSecond, float distance);
    void Stop() { isPlay = false; }

    void DeclareFields(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> loopText1;
    Engine::Ref<Engine::Text> loopText2;
    bool isPlay = false;
    float speed = 10;     ///< In units a second.
    float width = 100;    ///< From one label to the other.
    int currLoopNums = 0; ///< How often a label has gone round.
    int LoopsNum = 1;     ///< After this many rounds the labels stand still.

protected:
    void OnWake() override { Stop(); }

private:
    void OnFrame() override;
    void GoRound(float& x, float otherX);
};

} // namespace Zulmar
