/*
 * Colours labels from colour texts and measures UI elements on the screen. Parsed colours stay in
 * ColorDict under the text they came from, so a known text is not parsed again until Init empties
 * it.
 */
#include "shell/ui/UIUtils.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "shell/core/GMDebug.h"

namespace Zulmar
{

using namespace Engine;

std::map<std::string, Color> UIUtils::ColorDict;
std::map<std::string, std::shared_ptr<SpriteAtlas>> UIUtils::AtlasDict;

void UIUtils::Init()
{
    ColorDict.clear();
    AtlasDict.clear();
}

void UIUtils::ReplaceColorInText(Ref<Text> label, const std::string& colorName)
{
    auto cached = ColorDict.find(colorName);
    if (cached == ColorDict.end())
    {
        const std::optional<Color> color = Color::Parse(colorName);
        // A text that fails is not stored, so it is parsed and logged again on each call.
        if (!color)
        {
            GMDebug::Error("需要16进制颜色的字符串，你传递的是:" + colorName);
            return;
        }
        cached = ColorDict.emplace(colorName, *color).first;
    }
    if (label)
        label->SetColor(cached->second);
    else
        GMDebug::Error("传递的text的obj是空");
}

Rect UIUtils::GetScreenCoordinates(const UiRect& uiElement, const Camera& camera)
{
    const std::array<Vector3, 4> corners = uiElement.WorldCorners();
    // Two opposite corners give the whole rectangle as long as the element stands upright in the
    // camera's view.
    return Rect::FromMinMax(camera.WorldToScreen(corners[0]), camera.WorldToScreen(corners[2]));
}

} // namespace Zulmar
