#pragma once

#include "engine/media/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Zulmar
{

/// Shows the frames of its object's video player on that object's image or raw image. Prefer the raw image: for an
/// image, a picture as large as the screen is read back from the GPU every frame.
class UIVideoImage : public Engine::SceneComponent
{
public:
    enum class UIMode
    {
        None,
        Image,
        RawImage
    };
    using VideoPlayerFinishedEvent = Engine::Signal<void()>;

    void DeclareFields(Engine::Fields& fields) override;

    /// Set it before the first frame.
    UIMode uiMode = UIMode::None;
    /// For the hot-update module: this component never raises it.
    VideoPlayerFinishedEvent videoPlayerFinished;

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;
    void ShowOnImage(const Engine::RenderTexture& target);

    Engine::Ref<Engine::VideoPlayer> player;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::RawImage> rawImage;
    std::shared_ptr<Engine::Sprite> m_movieSprite;
};

constexpr std::string_view EnumNames(UIVideoImage::UIMode)
{
    return "None Image RawImage";
}

} // namespace Zulmar
