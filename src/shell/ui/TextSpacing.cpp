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
    const auto side = static_cast<Side>(static_cast<int>(alignment) % 3);
    const float last = static_cast<float>(length) - 1;
    if (side == Side::Left)
        return 0;
    return side == Side::Center ? last / 2 : last;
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

    const std::vector<std::string_view> lines = Split(label->GetText(), "\n");
    std::size_t start = 0;
    for (const std::string_view& line : lines)
    {
        const std::size_t length = Utf16Length(line);
        const float resting = RestingPlace(label->Alignment(), length);
        const std::size_t end = start + 4 * (&line == &lines.back() ? length : length + 1);
        for (std::size_t i = start; i < std::min(end, mesh.vertices.size()); ++i)
        {
            const std::size_t place = (i - start) / 4;
            mesh.vertices[i].position.x += Spacing * (static_cast<float>(place) - resting);
        }
        start = end;
    }
}

void TextSpacing::DeclareFields(Fields& fields)
{
    fields.Add("Spacing", Spacing);
}

} // namespace Zulmar
