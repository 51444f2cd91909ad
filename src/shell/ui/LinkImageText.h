#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace Zulmar
{

/// A label with links: `<a href=ADDRESS>text</a>` shows as its text, in green, and can be clicked.
///
/// An address that contains "QQ" raises the game event JoinQQ, whose data is the std::string between the address's
/// first "=" and the next. Any other is opened by the system.
///
/// In its mesh, tags have no quads, white space has them only inside a link, and every other character has one.
class LinkImageText : public Engine::Text, public Engine::ClickHandler
{
public:
    using HrefClickEvent = Engine::Signal<void(const std::string& address)>;

    /// In the label's own space.
    struct ClickAreas
    {
        float xMin;
        float xMax;
        float yMin;
        float yMax;
    };

    struct HyperlinkInfo
    {
        int startIndex = 0; ///< The link's first vertex.
        int endIndex = 0;   ///< One past its last.
        std::string linkUrl;
        std::vector<ClickAreas> clickAreas; ///< One for each character, as of the last mesh.
    };

    static constexpr int perCharVerCount = 4;

    const std::vector<HyperlinkInfo>& Links() const { return hrefInfos; }

    void OnPointerClick(const Engine::PointerEvent& event) override;

    /// The text to display for `originText`. Also lists its links anew.
    virtual std::string GetDealedText(const std::string& originText);

    void MarkVerticesDirty() override;

    HrefClickEvent onHrefClick;

protected:
    const std::string& DisplayedText() const override { return colorAddedStr; }
    bool OwnsBlankQuad(std::size_t index) const override { return index < m_ownsQuad.size() && m_ownsQuad[index]; }
    void PopulateMesh(Engine::MeshBuilder& mesh) override;
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<HyperlinkInfo> hrefInfos;

private:
    struct CharacterRange
    {
        std::size_t start;
        std::size_t end;
    };

    void AssignQuads(const std::string& displayed, const std::vector<CharacterRange>& links);
    void FollowLink(const std::string& address);

    std::string colorAddedStr;
    std::vector<bool> m_ownsQuad; // For each character of the displayed text.
};

} // namespace Zulmar
