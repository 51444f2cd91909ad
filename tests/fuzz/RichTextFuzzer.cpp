// Any bytes as the text of each kind of label. The first two choose the width and the settings.

#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Font.h"
#include "shell/ui/Gradient.h"
#include "shell/ui/LinkImageText.h"
#include "shell/ui/TextSpacing.h"
#include "shell/ui/TextVirtical.h"
#include "support/Paths.h"

#include <cmath>
#include <cstdlib>

using namespace Engine;
using namespace Zulmar;

namespace
{

// Aborts so that the fuzzer records the input. Unlike assert, it also works in builds that define
// NDEBUG.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Needs at least two bytes of input. The first gives an even width from 0 to 510. A second byte of
// 13 gives alignment 13 / 8 % 9 = 1, tags not read, wrapping on and truncation on.
template <class T>
T& MakeLabel(std::string_view input)
{
    // Loaded once for each label type, as reading the font for every input would slow the run.
    static const auto s_font =
        std::make_shared<Font>(ReadFile(Testing::BuildPath("sample/project/Packaged/Fonts/Main.ttc")));
    const auto choices = static_cast<std::uint8_t>(input[1]);
    T& label = *SceneObject::Create("Label")->AddComponent<T>();
    label.GetRect().SetSize({static_cast<std::uint8_t>(input[0]) * 2, 100});
    label.SetFont(s_font);
    label.SetSettings({.alignment = static_cast<TextAlignment>(choices / 8 % 9),
                       .readTags = (choices & 1) == 0,
                       .wrap = (choices & 2) == 0,
                       .truncate = (choices & 4) != 0});
    label.SetText(std::string(input.substr(2)));
    return label;
}

// Links must follow each other without overlap. Each click area stands for one quad, so a link
// with 3 areas spans 12 vertices. Truncated text is spared this last check.
void CheckLinks(LinkImageText& label)
{
    const int vertices = label.BuiltMesh().VertexCount();
    int previousEnd = 0;
    for (const LinkImageText::HyperlinkInfo& link : label.Links())
    {
        Require(previousEnd <= link.startIndex && link.startIndex <= link.endIndex);
        previousEnd = link.endIndex;
        if (!label.Settings().truncate)
            Require(link.endIndex <= vertices && std::ssize(link.clickAreas) * 4 == link.endIndex - link.startIndex);
    }
}

void CheckColumns(TextVirtical& label)
{
    label.Owner().AddComponent<TextSpacing>();
    label.Owner().AddComponent<Gradient>();
    const TextLayout& layout = label.Layout();
    // Counted in UTF-16 units, so a character outside the basic plane counts as two.
    Require(label.Settings().truncate || layout.characters.size() == Utf16Length(label.GetText()));
    Require(label.BuiltMesh().vertices.size() >= 4 * layout.characters.size());
    // One NaN or infinity makes the whole sum not finite, so a single test covers all three
    // values.
    for (const Vertex& vertex : label.BuiltMesh().vertices)
        Require(std::isfinite(vertex.position.x + vertex.position.y + vertex.color.r));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckLinks(MakeLabel<LinkImageText>(input));
    CheckColumns(MakeLabel<TextVirtical>(input));
    // Removes both labels, which would otherwise pile up from input to input.
    Scene::Clear();
    return 0;
}
