#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine
{

class GlyphAtlas;

/// Marks a component that finds characters in a label's mesh by counting. The label on its object then gives a quad
/// to every character of its text, tags, spaces and line breaks included, so that character n has the vertices from 4n.
class CountsCharacterQuads
{
protected:
    ~CountsCharacterQuads() = default;
};

/// A label: a text in one font, laid out in the object's rectangle and drawn at the resolution of the screen.
///
///     label->SetText("You found <color=#ffd24a><b>120</b></color> gold");
///     label->Owner().GetRect()->SetSize({400, label->PreferredHeight()});
///
/// The mesh has a quad for each character that leaves ink, in the order of the text. See ReadMarkup for the tags.
class Text : public Graphic
{
public:
    /// The label on screen that reads `text` once its tags are gone, or failing that one that contains it. Of several
    /// it is the last in the scene, which as a rule lies on top.
    static Ref<Text> FindShown(std::string_view text);

    virtual const std::string& GetText() const { return m_text; }
    virtual void SetText(std::string text);

    /// Empty stands for Font::Default.
    const std::shared_ptr<Font>& GetFont() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font);

    const TextSettings& Settings() const { return m_settings; }
    void SetSettings(const TextSettings& settings);

    int FontSize() const { return m_settings.style.size; }
    void SetFontSize(int size);

    TextAlignment Alignment() const { return m_settings.alignment; }
    void SetAlignment(TextAlignment alignment);

    /// Of the longest line, were nothing wrapped. In whole units, like the height.
    float PreferredWidth() const;

    /// Of all lines at the rectangle's present width.
    float PreferredHeight() const;

    /// In the label's own space, and always up to date. It is kept until the text, the settings or the size change.
    const TextLayout& Layout();

    /// The middle of what is written, in pixels.
    Vector2 ScreenPosition();

    std::shared_ptr<Texture> MainTexture() const override;
    void DeclareFields(Fields& fields) override;

protected:
    /// What is laid out, for a label that shows something other than the text it reports.
    virtual const std::string& DisplayedText() const { return m_text; }

    /// Whether the character at `index` of the displayed text gets a quad although it leaves no ink.
    virtual bool OwnsBlankQuad(std::size_t index) const;

    void PopulateMesh(MeshBuilder& mesh) override;
    void OnHierarchyChanged() override;

private:
    /// What m_layout was made from.
    struct LayoutSource
    {
        std::string text;
        std::shared_ptr<Font> font;
        TextSettings settings;
        Rect box;
    };

    std::shared_ptr<Font> FontInUse() const;
    Vector2 Measure(bool wrap) const;
    std::string PlainText();
    Vector2 ToScreen(Vector2 local) const;
    bool IsShown();

    std::string m_text;
    std::shared_ptr<Font> m_font;
    TextSettings m_settings;
    TextLayout m_layout;
    LayoutSource m_layoutSource;
    std::shared_ptr<const GlyphAtlas> m_atlas;
    float m_pixelsPerUnit = 1; // What the mesh's glyphs were drawn for.
};

} // namespace Engine
