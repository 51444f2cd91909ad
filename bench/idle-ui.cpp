// The processor time of a frame of 2,000 graphics in which nothing has changed, against one that rebuilds them all.

#include "Compare.h"
#include "engine/host/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventRouter.h"
#include "engine/ui/UiRaycaster.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace
{

constexpr int ButtonCount = 1000; // Each with a sliced frame and an icon.
// Frames in one round, whose time is divided by this number.
constexpr int Frames = 20;

std::vector<Ref<Image>> BuildScreen()
{
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<UiRaycaster>();
    canvas->AddComponent<UiEventRouter>();

    // Both sprites use one texture, so the change from frame to icon brings no change of texture.
    // The number of draw calls is printed at the end.
    const auto icon = std::make_shared<Sprite>(std::make_shared<Texture>(64, 64));
    const auto frame = std::make_shared<Sprite>(icon->texture);
    frame->border = Vector4(8);
    for (int i = 0; i < ButtonCount; ++i)
    {
        const Ref<SceneObject> button = SceneObject::Create("Button", canvas);
        button->AddComponent<Image>()->SetSprite(frame);
        button->AddComponent<Button>();
        // Lays the buttons out in 40 columns and 25 rows, 40 units apart. Button 0 lands at (-800,
        // -480) and button 999 at (760, 480).
        button->GetRect()->SetAnchoredPosition(Vector2(i % 40 - 20, i / 40 - 12) * 40.0f);
        SceneObject::Create("Icon", button)->AddComponent<Image>()->SetSprite(icon);
    }
    // The caller needs the images to mark them dirty: two for each button, its frame and its icon.
    return canvas->GetComponentsInChildren<Image>();
}

} // namespace

int main()
{
    // Declared before the application, so that the folder is removed after the application has
    // gone.
    const Testing::TempFolder data;
    Application app({.dataFolder = data.Path()});
    const std::vector<Ref<Image>> images = BuildScreen();
    DrawList draws;

    // Answers the mean seconds of a frame. Both sides run the same three calls under the clock and
    // differ only in whether the images were marked dirty beforehand.
    const auto secondsAFrame = [&](bool rebuild)
    {
        double seconds = 0;
        for (int frame = 0; frame < Frames; ++frame)
        {
            // The marking stays outside the clock, so the rebuilding side pays for the rebuild and
            // not for this loop.
            if (rebuild)
                for (const Ref<Image>& image : images)
                    image->MarkVerticesDirty();
            seconds += Bench::Seconds(
                [&]
                {
                    app.Step(1.0f / 60);
                    DrawSource::PrepareAll();
                    draws.Collect(nullptr);
                });
        }
        return seconds / Frames;
    };
    // Work left over from building the screen falls into the first round of the unchanged side.
    // The median of 21 rounds keeps that one from setting the result.
    const double ratio = Bench::Compare({"an unchanged frame", [&] { return secondsAFrame(false); }},
                                        {"a frame that rebuilds every mesh", [&] { return secondsAFrame(true); }}, 21);
    // The draw list still holds the last frame collected, which belongs to the rebuilding side.
    std::printf("  %zu graphics in %zu draw call(s)\n", images.size(), draws.Calls().size());
    Bench::ReportRatio("idle-ui", ratio);
}
