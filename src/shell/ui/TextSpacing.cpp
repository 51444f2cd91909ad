/*
 * Widens a label's finished mesh by shifting character quads sideways. ModifyMesh splits the text
 * at its line breaks, works out which run of quads belongs to each line, and has SpreadLine move
 * every quad in proportion to its distance from the line's resting place.
 */
#include "shell/ui/TextSpacing.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

/// The place in a line of `length` characters that does not move.
float RestingPlace(TextAlignment alignment, std::size_t length)
{
    using Side = TextSpacing::HorizontalAligmentType;
    // The remainder picks the side: an alignment numbered 4 gives 1, which is Center.
    const auto side = static_cast<Side>(static_cast<int>(alignment) % 3);
    // Five characters have their last place at 4, so a centred line rests at 2 and its quads move
    // by -2 to 2 spacings.
    const float last = static_cast<float>(length) - 1;
    if (side == Side::Left)
        return 0;
    return side == Side::Center ? last / 2 : last;
}

void SpreadLine(MeshBuilder& mesh, const TextSpacing::Line& line, float spacing, float restingPlace)
{
    const int first = line.StartVertexIndex / TextSpacing::Line::PerCharacter;
    // The mesh may hold fewer quads than the text has characters. The limit keeps the writes
    // inside it, and a negative count skips the loop.
    const int count = std::min(line.VertexCount / TextSpacing::Line::PerCharacter, mesh.VertexCount() / 4 - first);
    for (int place = 0; place < count; ++place)
        for (int corner = 0; corner < 4; ++corner)
            mesh.vertices[4 * (first + place) + corner].position.x +=
                spacing * (static_cast<float>(place) - restingPlace);
}

} // namespace

ENGINE_REGISTER_TYPE(TextSpacing);

void TextSpacing::ModifyMesh(MeshBuilder& mesh)
{
    if (!IsActiveAndEnabled() || mesh.vertices.empty())
        return;
    const Ref<Text> label = Owner().GetComponent<Text>();
    if (!label)
    {
        Log::Error("Missing Text component");
        return;
    }

    const std::vector<std::string_view> texts = Split(label->GetText(), "\n");
    int start = 0;
    for (const std::string_view& text : texts)
    {
        const std::size_t length = Utf16Length(text);
        // A line break takes up a quad too, so each line but the last is one longer. In "ab\ncd"
        // the first line covers indices 0 to 17, and the second starts at 18, which is quad 3.
        // Comparing addresses keeps an equal text further up from passing for the last line.
        const Line line(start, static_cast<int>(&text == &texts.back() ? length : length + 1));
        SpreadLine(mesh, line, Spacing, RestingPlace(label->Alignment(), length));
        start = line.EndVertexIndex + 1;
    }
}

void TextSpacing::DeclareFields(Fields& fields)
{
    fields.Add("Spacing", Spacing);
}

} // namespace Zulmar
