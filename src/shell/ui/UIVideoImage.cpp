/*
 * Connects a video player to its display on the first frame and keeps the picture current on every
 * later one. A raw image shows the player's own texture, while an image needs the frame copied
 * through a render texture into a sprite. OnFrame goes by which of the two was found, so changing
 * uiMode later has no effect.
 */
#include "shell/ui/UIVideoImage.h"

#include "engine/base/Device.h"
#include "engine/io/Fields.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(UIVideoImage);

void UIVideoImage::DeclareFields(Fields& fields)
{
    fields.Add("uiMode", uiMode);
}

void UIVideoImage::OnFirstFrame()
{
    player = Owner().GetComponent<VideoPlayer>();
    if (!player)
        return;
    if (uiMode == UIMode::RawImage)
    {
        rawImage = Owner().GetComponent<RawImage>();
        player->output = VideoOutput::None;
    }
    else if (uiMode == UIMode::Image)
    {
        constexpr int DepthBits = 24;
        const Device& device = Device::Current();
        image = Owner().GetComponent<Image>();
        player->output = VideoOutput::Target;
        player->targetTexture = std::make_shared<RenderTexture>(device.screenWidth, device.screenHeight, DepthBits);
    }
}

void UIVideoImage::OnFrame()
{
    if (!player)
        return;
    if (image && player->targetTexture)
        ShowOnImage(*player->targetTexture);
    else if (rawImage && player->CurrentTexture() && rawImage->GetTexture() != player->CurrentTexture())
        rawImage->SetTexture(player->CurrentTexture());
}

void UIVideoImage::ShowOnImage(const RenderTexture& target)
{
    // The sprite is made for the first frame and again when the target's size differs. Otherwise
    // its texture is overwritten in place, and the image needs no new sprite.
    if (!m_movieSprite || m_movieSprite->texture->Size() != target.Size())
        m_movieSprite = std::make_shared<Sprite>(std::make_shared<Texture>(target.Width(), target.Height()));
    target.ReadInto(*m_movieSprite->texture);
    if (image->GetSprite() != m_movieSprite)
        image->SetSprite(m_movieSprite);
}

} // namespace Zulmar
