#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <string>

namespace Engine
{
class Camera;
class SpriteAtlas;
class Text;
class UiRect;
} // namespace Engine

namespace Zulmar
{

/// Main thread only.
class UIUtils
{
public:
    /// Empties both dictionaries, at each boot.
    static void Init();

    /// Gives the label a colour written as Color::Parse reads it. Another text, or no label, is logged.
    static void ReplaceColorInText(Engine::Ref<Engine::Text> label, const std::string& colorName);

    /// In pixels, from the element's bottom-left corner to its top-right one.
    static Engine::Rect GetScreenCoordinates(const Engine::UiRect& uiElement, const Engine::Camera& camera);

    static std::map<std::string, Engine::Color> ColorDict;
    /// For the hot-update module to fill.
    static std::map<std::string, std::shared_ptr<Engine::SpriteAtlas>> AtlasDict;
};

} // namespace Zulmar
