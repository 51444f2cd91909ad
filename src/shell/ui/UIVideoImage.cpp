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
    m_player = Owner().GetComponent<VideoPlayer>();
    if (!m_player)
        return;
    if (uiMode == UIMode::RawImage)
    {
        m_rawImage = Owner().GetComponent<RawImage>();
        m_player->output = VideoOutput::None;
    }
    else if (uiMode == UIMode::Image)
    {
        constexpr int DepthBits = 24;
        const Device& device = Device::Current();
        m_image = Owner().GetComponent<Image>();
        m_player->output = VideoOutput::Target;
        m_player->targetTexture = std::make_shared<RenderTexture>(device.screenWidth, device.screenHeight, DepthBits);
    }
}

void UIVideoImage::OnFrame()
{
    if (!m_player)
        return;
    if (m_image && m_player->targetTexture)
        ShowOnImage(*m_player->targetTexture);
    else if (m_rawImage && m_player->CurrentTexture() && m_rawImage->GetTexture() != m_player->CurrentTexture())
        m_rawImage->SetTexture(m_player->CurrentTexture());
}

void UIVideoImage::ShowOnImage(const RenderTexture& target)
{
    if (!m_movieSprite || m_movieSprite->texture->Size() != target.Size())
        m_movieSprite = std::make_shared<Sprite>(std::make_shared<Texture>(target.Width(), target.Height()));
    target.ReadInto(*m_movieSprite->texture);
    if (m_image->GetSprite() != m_movieSprite)
        m_image->SetSprite(m_movieSprite);
}

} // namespace Zulmar
