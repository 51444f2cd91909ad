#pragma once

#include "framework/forms/FormLogic.h"

namespace Engine
{
class Canvas;
class CanvasGroup;
class Font;
class ParticleSystemRenderer;
class SpriteRenderer;
} // namespace Engine

namespace Zulmar
{

/// The base of every form of the game. It gives the form a canvas of its own that covers the screen, and records
/// the sorting orders of all that draws inside, so that SetAllCanvasDepth can move them together. Nothing else moves
/// them: the depths of the framework's groups leave every order alone.
class UIFormBase : public Framework::FormLogic
{
public:
    // For the hot-update module.
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.4f;

    /// Keeps the font loaded. An empty one is logged and changes nothing.
    static void SetMainFont(std::shared_ptr<Engine::Font> mainFont);

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    /// The sorting order that its own canvas has now.
    int Depth() const;

    /// Puts the lowest canvas at `DepthBeginValue`, and all else at its recorded distance from that one. What was
    /// added since OnInit stays where it is, and what was destroyed is passed over.
    void SetAllCanvasDepth(int DepthBeginValue);

    int OriginalDepth = 0; ///< Depth() at OnInit.
    int MaxDepth = 0;      ///< The highest order of the last re-basing; OriginalDepth before the first.
    int MinDepth = 0;      ///< Where the last re-basing began.

    // Taken in OnInit, in tree order, inactive objects included. The order of a particle renderer is capped at 100.
    std::vector<Engine::Ref<Engine::Canvas>> AllCanvas;
    std::vector<int> AllCanvasOriginalDepth;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> AllSpriteRenderers;
    std::vector<int> AllSpriteRenderersOriginalDepth;
    std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> AllParticleSystemRenderers;
    std::vector<int> AllParticleSystemRenderersOriginalDepth;

protected:
    UIFormBase() = default;

    Engine::Ref<Engine::Canvas> m_CachedCanvas;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

} // namespace Zulmar
