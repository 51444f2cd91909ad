/*
 * Rewrites a label's link markup as coloured text and finds the link under a click. Whenever the
 * vertices are marked dirty, GetDealedText replaces the markup and notes each address, and
 * AssignQuads works out which vertices each link will have. PopulateMesh later reads those
 * vertices back as rectangles, and OnPointerClick tests the pointer against them. They share
 * `hrefInfos`, whose vertex numbers hold only for the text that was rewritten last.
 */
#include "shell/ui/LinkImageText.h"

#include "engine/base/Device.h"
#include "engine/base/Pattern.h"
#include "engine/base/Strings.h"
#include "engine/ui/RectUtility.h"
#include "shell/core/GMNotification.h"

#include <algorithm>

namespace Zulmar
{

using namespace Engine;

namespace
{

constexpr std::string_view colorStartStr = "<color=#A8FF6E>";
constexpr std::string_view colorEndStr = "</color>";

// Group 1 is the address, which can hold neither white space nor `>`, and group 2 is the text.
// `(?s)` lets the text run over line breaks, and the lazy `.*?` ends it at the nearest `</a>`, so
// two links in a row stay two.
const Pattern s_HrefRegex(R"((?s)<a href=([^>\n\s]+)>(.*?)(</a>))");

} // namespace

ENGINE_REGISTER_TYPE(LinkImageText);

void LinkImageText::MarkVerticesDirty()
{
    Text::MarkVerticesDirty();
    colorAddedStr = GetDealedText(GetText());
}

std::string LinkImageText::GetDealedText(const std::string& originText)
{
    std::string displayed;
    std::size_t characters = 0;
    // Counts UTF-16 units, not bytes, because AssignQuads walks the text as UTF-16.
    const auto append = [&](std::string_view piece)
    {
        displayed += piece;
        characters += Utf16Length(piece);
    };

    hrefInfos.clear();
    std::vector<CharacterRange> links;
    const std::string_view source = originText;
    std::size_t cursor = 0;
    for (const PatternMatch& match : s_HrefRegex.Matches(source))
    {
        append(source.substr(cursor, match.offset - cursor));
        append(colorStartStr);
        const std::size_t start = characters;
        append(match.groups[2].text);
        // The range leaves out the colour tags. In `a <a href=u>b c</a>` it runs from 17 to 20:
        // two characters and a tag of 15 come before it.
        links.push_back({start, characters});
        hrefInfos.push_back({.linkUrl = std::string(match.groups[1].text)});
        append(colorEndStr);
        cursor = match.End();
    }
    append(source.substr(cursor));
    AssignQuads(displayed, links);
    return displayed;
}

// Tags are told by the label's own reader, because what only looks like one, as in "1 < 2 > 0", is drawn.
void LinkImageText::AssignQuads(const std::string& displayed, const std::vector<CharacterRange>& links)
{
    const std::u16string text = ToUtf16(displayed);
    const std::vector<StyledCharacter> styled = ReadMarkup(text, {});
    m_ownsQuad.clear();
    int vertices = 0;
    // Goes on where the last call stopped, so the ranges must come in ascending order, as the
    // matches do. With tags read, `a <a href=u>b c</a>` gives `a` the vertices 0 to 3, the space
    // and the tag none, and `b c` 4 to 15, so the link has startIndex 4 and endIndex 16.
    const auto countUpTo = [&](std::size_t end, bool inLink)
    {
        for (std::size_t i = m_ownsQuad.size(); i < end; ++i)
        {
            const bool isTag = Settings().readTags && styled[i].isTag;
            m_ownsQuad.push_back(!isTag && (inLink || !IsWhiteSpace(text[i])));
            vertices += m_ownsQuad.back() ? perCharVerCount : 0;
        }
        return vertices;
    };
    for (std::size_t i = 0; i < links.size(); ++i)
    {
        hrefInfos[i].startIndex = countUpTo(links[i].start, false);
        hrefInfos[i].endIndex = countUpTo(links[i].end, true);
    }
    countUpTo(text.size(), false);
}

void LinkImageText::PopulateMesh(MeshBuilder& mesh)
{
    Text::PopulateMesh(mesh);
    for (HyperlinkInfo& link : hrefInfos)
    {
        link.clickAreas.clear();
        // Held to the mesh, which may have fewer vertices than were counted. A quad that is cut
        // off gets no area.
        const int end = std::min(link.endIndex, mesh.VertexCount());
        for (int first = link.startIndex; first + perCharVerCount <= end; first += perCharVerCount)
        {
            const Vector3 topLeft = mesh.vertices[first].position;
            const Vector3 bottomRight = mesh.vertices[first + 2].position;
            link.clickAreas.push_back({topLeft.x, bottomRight.x, bottomRight.y, topLeft.y});
        }
    }
}

void LinkImageText::OnPointerClick(const PointerEvent& event)
{
    const std::optional<Vector2> point = RectUtility::ScreenToLocal(GetRect(), event.position, event.pressCamera);
    if (!point)
        return;
    const auto holdsPoint = [&](const ClickAreas& area)
    { return area.xMin < point->x && point->x < area.xMax && area.yMin < point->y && point->y < area.yMax; };

    // The addresses are gathered first, because a listener may change the text.
    std::vector<std::string> addresses;
    // A link adds its address once, however many of its areas hold the point.
    for (const HyperlinkInfo& link : hrefInfos)
        if (std::ranges::any_of(link.clickAreas, holdsPoint))
            addresses.push_back(link.linkUrl);
    for (const std::string& address : addresses)
        onHrefClick(address);
}

void LinkImageText::OnEnabled()
{
    Text::OnEnabled();
    // OnDisabled takes this off again, so that a label enabled twice does not follow a link twice.
    onHrefClick.Add({this, &LinkImageText::FollowLink});
}

void LinkImageText::OnDisabled()
{
    Text::OnDisabled();
    onHrefClick.Remove({this, &LinkImageText::FollowLink});
}

void LinkImageText::FollowLink(const std::string& address)
{
    if (!Contains(address, "QQ"))
    {
        Device::Current().openUrl(address);
        return;
    }
    // `QQ=123` sends `123`. Without an `=` there is only one part, and the event carries an empty
    // string.
    const std::vector<std::string_view> parts = Split(address, "=");
    GMNotification::PushNow(Ref(this), GMEventID::JoinQQ, std::string(parts.size() > 1 ? parts[1] : ""));
}

} // namespace Zulmar
