/*
 * The setters store a value and mark the vertices dirty, and PopulateMesh later paints the glyphs
 * from Layout(). Layout compares its inputs with those of the last run and generates anew only if
 * one differs, so no setter has to invalidate it. Painting also records the atlas and the pixel
 * density, which MainTexture and OnHierarchyChanged use afterwards. FindShown goes the other way,
 * from a text as the player reads it to its label.
 */
#include "engine/ui/Text.h"

#include "engine/base/Device.h"
#include "engine/base/Strings.h"
#include "engine/io/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextPainter.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(Text);

Ref<Text> Text::FindShown(std::string_view text)
{
    std::vector<Ref<Text>> labels;
    for (const auto& root : Scene::Roots())
        root->CollectComponents(labels, false);

    // Each match overwrites the one before, so the last label wins. The two kinds are kept apart
    // so that a later label that merely contains the text can't replace an equal one.
    Ref<Text> equal;
    Ref<Text> containing;
    for (const Ref<Text>& label : labels)
    {
        if (!label->IsShown())
            continue;
        const std::string plain = label->PlainText();
        if (plain == text)
            equal = label;
        else if (Contains(plain, text))
            containing = label;
    }
    return equal ? equal : containing;
}

void Text::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    MarkVerticesDirty();
}

void Text::SetFont(std::shared_ptr<Font> font)
{
    if (font == m_font)
        return;
    m_font = std::move(font);
    MarkVerticesDirty();
}

void Text::SetSettings(const TextSettings& settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    MarkVerticesDirty();
}

void Text::SetFontSize(int size)
{
    // Changing a copy and passing it to SetSettings leaves the comparison and the dirtying in one
    // place.
    TextSettings settings = m_settings;
    settings.style.size = size;
    SetSettings(settings);
}

void Text::SetAlignment(TextAlignment alignment)
{
    TextSettings settings = m_settings;
    settings.alignment = alignment;
    SetSettings(settings);
}

float Text::PreferredWidth() const
{
    return Measure(false).x;
}

float Text::PreferredHeight() const
{
    return Measure(m_settings.wrap).y;
}

const TextLayout& Text::Layout()
{
    const std::shared_ptr<Font> font = FontInUse();
    const Rect box = GetRect().LocalRect();
    const LayoutSource& last = m_layoutSource;
    // The box and the font in use are compared as well, so a resized rectangle or another default
    // font is noticed without any call to a setter.
    if (last.font != font || last.box != box || last.settings != m_settings || last.text != DisplayedText())
    {
        m_layout = font ? TextLayout::Generate(*font, DisplayedText(), m_settings, box) : TextLayout();
        m_layoutSource = {DisplayedText(), font, m_settings, box};
    }
    return m_layout;
}

Vector2 Text::ScreenPosition()
{
    return ToScreen(Layout().bounds.Center());
}

std::shared_ptr<Texture> Text::MainTexture() const
{
    // Empty until PopulateMesh has painted once with a font.
    return m_atlas ? m_atlas->GetTexture() : nullptr;
}

void Text::DeclareFields(Fields& fields)
{
    Graphic::DeclareFields(fields);
    fields.Add("text", m_text)
        .Add("font", m_font)
        .Add("fontSize", m_settings.style.size)
        .Add("bold", m_settings.style.bold)
        .Add("italic", m_settings.style.italic)
        .Add("alignment", m_settings.alignment)
        .Add("lineSpacing", m_settings.lineSpacing)
        .Add("readTags", m_settings.readTags)
        .Add("wrap", m_settings.wrap)
        .Add("truncate", m_settings.truncate);
}

bool Text::OwnsBlankQuad(std::size_t) const
{
    return Owner().FindComponent<CountsCharacterQuads>() != nullptr;
}

void Text::PopulateMesh(MeshBuilder& mesh)
{
    const std::shared_ptr<Font> font = FontInUse();
    if (!font)
        return;
    const Ref<Canvas> canvas = GetCanvas();
    // The fraction tells where the label's origin falls within a pixel: at x = 100.25 it is 0.25.
    // Without a canvas the default grid serves.
    const PixelGrid grid = canvas ? PixelGrid{canvas->PixelsPerUnit(), glm::fract(ToScreen({}))} : PixelGrid();
    const TextPainter painter(*font, Layout(), grid);
    painter.Paint(mesh, GetColor(), [this](std::size_t index) { return OwnsBlankQuad(index); });
    m_atlas = painter.Atlas();
    m_pixelsPerUnit = grid.pixelsPerUnit;
}

void Text::OnHierarchyChanged()
{
    Graphic::OnHierarchyChanged();
    // Glyphs painted for another pixel density no longer fit the screen. A label without an atlas
    // has nothing painted that could be out of date.
    if (const Ref<Canvas> canvas = GetCanvas(); m_atlas && canvas && canvas->PixelsPerUnit() != m_pixelsPerUnit)
        MarkVerticesDirtyLater();
}

std::shared_ptr<Font> Text::FontInUse() const
{
    return m_font ? m_font : Font::Default();
}

Vector2 Text::Measure(bool wrap) const
{
    const std::shared_ptr<Font> font = FontInUse();
    if (!font)
        return {};
    TextSettings settings = m_settings;
    settings.wrap = wrap;
    // Truncation would drop the very lines whose size is asked for. Rounding up, from 41.2 to 42,
    // keeps the rectangle from being too small for the text.
    settings.truncate = false;
    return glm::ceil(TextLayout::Generate(*font, DisplayedText(), settings, GetRect().LocalRect()).bounds.Size());
}

std::string Text::PlainText()
{
    // The layout's characters are matched to the text by index, which needs UTF-16 units rather
    // than bytes. With tags read, "<b>Hi</b>" gives "Hi"; without a font there are no characters
    // and the result is empty.
    const std::u16string text = ToUtf16(DisplayedText());
    const std::vector<TextLayout::Character>& characters = Layout().characters;
    std::u16string plain;
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (!characters[i].isTag)
            plain += text[i];
    return FromUtf16(plain);
}

Vector2 Text::ToScreen(Vector2 local) const
{
    const Ref<Canvas> canvas = GetCanvas();
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : nullptr;
    const Vector3 world = GetTransform().TransformPoint({local, 0});
    // Without an event camera the world position already is the screen position.
    return camera ? camera->WorldToScreen(world) : world;
}

bool Text::IsShown()
{
    const Ref<Canvas> canvas = GetCanvas();
    if (!IsActiveAndEnabled() || !canvas || !canvas->IsActiveAndEnabled() || GetColor().a * Tint().a <= 0)
        return false;
    // Groups count from the label's own object up to the root, and a single enabled one with alpha
    // 0 hides the label.
    for (Ref<SceneObject> object = &Owner(); object; object = object->Parent())
        if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>())
            if (group->Enabled() && group->Alpha() <= 0)
                return false;
    const Device& device = Device::Current();
    // Only the middle of the text is tested, so a label that is partly on screen can still count
    // as not shown.
    return Rect::FromMinMax({}, {device.screenWidth, device.screenHeight}).Contains(ScreenPosition());
}

} // namespace Engine
