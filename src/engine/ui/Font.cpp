/*
 * Opens a scalable font and serves text in three steps: Shape turns characters into placed glyphs
 * through HarfBuzz, Rasterize draws one glyph through FreeType, and AtlasWith gathers the glyphs
 * in a texture atlas that grows on demand. Shape measures for a font size of 1, Rasterize in
 * pixels. Though const, both change the shared Face, with its buffer, pixel size and glyph slot,
 * so calls on one font must not overlap between threads.
 */
#include "engine/ui/Font.h"

#include "engine/base/Error.h"
#include "engine/base/RestartHook.h"
#include "engine/io/PackagedAssets.h"
#include "engine/ui/GlyphAtlas.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <optional>

namespace Engine
{
namespace
{

// The constant converts to the function it names, so unique_ptr can call it as a deleter without
// storing a pointer.
template <class T, auto Release>
using FontHandle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// In 16.16 fixed point, where 0x10000 is 1. 0x3666 is about 0.21, so a point 100 above the
// baseline moves 21 to the right.
constexpr FT_Matrix ItalicShear = {0x10000, 0x3666, 0, 0x10000};

constexpr hb_feature_t NoLigatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

// Empty until the first attempt to load; a null pointer inside means that it failed.
std::optional<std::shared_ptr<Font>> s_defaultFont;

const RestartHook s_forgetDefaultFont([] { s_defaultFont.reset(); });

std::shared_ptr<Asset> DecodeFont(Bytes&& bytes)
{
    return std::make_shared<Font>(std::move(bytes));
}

const AssetFormat s_fontFormats[] = {{".ttf", DecodeFont}, {".otf", DecodeFont}, {".ttc", DecodeFont}};

/// Where the script that `text` has at `start` gives way to another. Digits and punctuation belong to any.
std::size_t EndOfScriptRun(std::u16string_view text, std::size_t start)
{
    // Stays common until a letter settles the script. In "12 abc где" the first run ends at 7,
    // where the Cyrillic begins.
    hb_script_t current = HB_SCRIPT_COMMON;
    for (std::size_t i = start; i < text.size(); ++i)
    {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), text[i]);
        if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN)
            continue;
        if (current != HB_SCRIPT_COMMON && script != current)
            return i;
        current = script;
    }
    return text.size();
}

} // namespace

/// Each font has a library of its own, because one library cannot open faces on two threads.
struct Font::Face
{
    // Members are destroyed from the last to the first, and this order counts: the face must go
    // before its library, and both libraries read the file's bytes in place, so those go last.
    Bytes file;
    FontHandle<FT_LibraryRec_, FT_Done_FreeType> library;
    FontHandle<FT_FaceRec_, FT_Done_Face> outlines;
    FontHandle<hb_font_t, hb_font_destroy> shaper;
    FontHandle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    float unit = 0; // One font unit at a font size of 1.
    int pixelSize = 0;
};

Font::Font(Bytes file) : m_face(std::make_unique<Face>())
{
    m_face->file = std::move(file);
    const std::string_view data = AsText(m_face->file);

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw Error("the font library cannot start");
    m_face->library.reset(library);
    FT_Face face = nullptr;
    // Index 0 takes the first face of a collection. HarfBuzz below must open the same one, or its
    // glyph numbers would mean other outlines here.
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.data()), std::ssize(data), 0, &face) != 0)
        throw FormatError("not a font, or a damaged one");
    m_face->outlines.reset(face);
    if (!FT_IS_SCALABLE(face) || !FT_IS_SFNT(face) || face->units_per_EM == 0)
        throw FormatError("not a scalable font");

    // These handles may end with the constructor, because the shaper holds references of its own
    // to the face and its data.
    const FontHandle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(data.data(), data.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const FontHandle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    m_face->shaper.reset(hb_font_create(tables.get()));

    // With 1000 units per em, an ascender of 800 becomes 0.8 and a descender of -200 becomes 0.2.
    // A height of 1100 then leaves a line gap of 0.1.
    m_face->unit = 1.0f / face->units_per_EM;
    m_ascent = std::abs(face->ascender) * m_face->unit;
    m_descent = std::abs(face->descender) * m_face->unit;
    m_lineGap = std::max(face->height * m_face->unit - m_ascent - m_descent, 0.0f);
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Default()
{
    if (!s_defaultFont)
    {
        // Set before loading, so that a failure is remembered and not tried again at each call.
        s_defaultFont.emplace();
        try
        {
            s_defaultFont = PackagedAssets::Load<Font>("Fonts/Main.ttc");
        }
        catch (...)
        {
            LogCurrentError("The default font cannot be loaded");
        }
    }
    return *s_defaultFont;
}

std::vector<ShapedGlyph> Font::Shape(std::u16string_view text) const
{
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    hb_buffer_t* const buffer = m_face->buffer.get();
    for (std::size_t start = 0, end = 0; start < text.size(); start = end)
    {
        end = EndOfScriptRun(text, start);
        hb_buffer_clear_contents(buffer);
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        // Passes the whole text with a range, so that HarfBuzz sees the neighbouring characters
        // and the clusters are indices into all of `text`.
        hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()), static_cast<int>(text.size()),
                            start, static_cast<int>(end - start));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
        // Fills in only what is still unset, here the script; the direction stays left to right.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(m_face->shaper.get(), buffer, NoLigatures, std::size(NoLigatures));

        unsigned count = 0;
        const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* const places = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < count; ++i)
            glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance * m_face->unit,
                              Vector2(places[i].x_offset, places[i].y_offset) * m_face->unit});
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(const GlyphKey& key) const
{
    FT_Face face = m_face->outlines.get();
    // A width of 0 means the same as the height. The size is remembered only once it has been set.
    if (key.pixelSize != m_face->pixelSize && FT_Set_Pixel_Sizes(face, 0, key.pixelSize) != 0)
        return {};
    m_face->pixelSize = key.pixelSize;
    // Light hinting only moves points up and down, so glyphs keep the widths that the layout gave them.
    if (FT_Load_Glyph(face, key.id, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};
    FT_GlyphSlot slot = face->glyph;
    if (key.bold)
    {
        // Outlines are measured in 64ths of a pixel.
        const auto growth = static_cast<FT_Pos>(key.pixelSize * 64 * BoldGrowth);
        FT_Outline_EmboldenXY(&slot->outline, growth, growth / 2);
    }
    if (key.italic)
        FT_Outline_Transform(&slot->outline, &ItalicShear);
    // A glyph without ink, such as a space, also ends here with an empty bitmap.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0 || !slot->bitmap.buffer)
        return {};

    const glm::ivec2 size(slot->bitmap.width, slot->bitmap.rows);
    // FreeType gives the top edge above the baseline: with a top of 10 and 13 rows, the bottom
    // lies at -3.
    GlyphBitmap bitmap{{slot->bitmap_left, slot->bitmap_top - size.y}, size};
    bitmap.coverage.resize(static_cast<std::size_t>(size.x) * size.y);
    // Turns the rows over, as FreeType starts at the top and the result at the bottom. Its rows
    // may be padded, hence the pitch.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(slot->bitmap.buffer + (size.y - 1 - y) * slot->bitmap.pitch, size.x,
                    bitmap.coverage.data() + y * size.x);
    return bitmap;
}

std::shared_ptr<const GlyphAtlas> Font::AtlasWith(std::span<const GlyphKey> glyphs)
{
    const auto takesAll = [&](GlyphAtlas& atlas)
    { return std::ranges::all_of(glyphs, [&](const GlyphKey& key) { return atlas.Add(*this, key); }); };

    if (m_atlas && takesAll(*m_atlas))
        return m_atlas;
    // A larger atlas starts afresh with just the glyphs asked for, and holders of the old one keep
    // it. At the largest side a full atlas gives way to an empty one of the same size.
    const int first = m_atlas ? std::min(m_atlas->Side() * 2, GlyphAtlas::LargestSide) : GlyphAtlas::SmallestSide;
    for (int side = first; side <= GlyphAtlas::LargestSide; side *= 2)
        if (auto atlas = std::make_shared<GlyphAtlas>(side); takesAll(*atlas))
            return m_atlas = std::move(atlas);
    // Not even an empty atlas of the largest side takes them all; m_atlas stays in place.
    return nullptr;
}

} // namespace Engine
