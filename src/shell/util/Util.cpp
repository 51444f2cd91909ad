#include "shell/util/Util.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Hash.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

std::string FormatEachByte(std::string_view pattern, ByteView bytes)
{
    std::string text;
    for (const std::byte byte : bytes)
        text += Format(pattern, std::to_integer<unsigned>(byte));
    return text;
}

bool IsVisibleLatin1(char32_t code)
{
    return (code > 0x20 && code < 0x7F) || code > 0xA0;
}

} // namespace

std::string Util::CutString(std::string_view str, int max, bool isChnDouble, std::string_view suffix)
{
    std::size_t lastKept = 0;
    std::int64_t width = 0;
    for (std::size_t position = 0; position < str.size();)
    {
        const std::size_t start = position;
        const char32_t character = NextCodePoint(str, position);
        width += (character > 0xFFFF ? 2 : 1) * (isChnDouble && character > 0x7F ? 2 : 1);
        if (width > max)
            return std::string(str.substr(0, suffix.empty() ? start : lastKept)).append(suffix);
        lastKept = start;
    }
    return std::string(str);
}

std::uint32_t Util::CRC32(ByteView bytes)
{
    return Crc32(bytes);
}

std::string Util::CRC32String(ByteView bytes)
{
    return Format("{0:X}", CRC32(bytes));
}

std::string Util::UserMd5(std::string_view str)
{
    return FormatEachByte("{0:X2}", Md5(AsBytes(str)));
}

std::string Util::UrlEncode(std::string_view str)
{
    return FormatEachByte("%{0:x2}", AsBytes(str));
}

std::map<std::string, std::string> Util::ReadSimpleConfig(std::string_view text)
{
    std::map<std::string, std::string> table;
    for (const std::string& line : StrToLines(text))
        if (const std::vector<std::string_view> parts = Split(line, "="); !line.empty())
            table[std::string(parts[0])] = parts.size() > 1 ? parts[1] : "";
    return table;
}

std::vector<std::string> Util::StrToLines(std::string_view content)
{
    const std::string text = ReplaceAll(ReplaceAll(content, "\r\n", "\n"), "\r", "\n");
    const std::vector<std::string_view> lines = Split(text, "\n");
    return {lines.begin(), lines.end() - (lines.back().empty() ? 1 : 0)};
}

std::vector<char16_t> Util::SplitStringToObjectArray(std::string_view str)
{
    const std::u16string units = ToUtf16(str);
    return {units.begin(), units.end()};
}

std::string Util::ReadAllText(const std::string& path)
{
    std::string text = ReadTextFile(path);
    const bool bigEndian = text.starts_with("\xFE\xFF");
    if (!bigEndian && !text.starts_with("\xFF\xFE"))
        return text;
    std::u16string units;
    for (std::size_t i = 2; i + 1 < text.size(); i += 2)
        units += static_cast<char16_t>(std::uint8_t(text[bigEndian ? i : i + 1]) << 8 |
                                       std::uint8_t(text[bigEndian ? i + 1 : i]));
    return FromUtf16(units);
}

void Util::WriteFile(std::string_view str, const std::string& path)
{
    FileSystem::Current().Open(path, OpenMode::Replace)->Write(0, AsBytes(str));
}

void Util::DumpBytes(ByteView bdata, int len)
{
    constexpr int bytesPerLine = 16;
    if (len > std::ssize(bdata))
        throw Error(Format("Cannot dump {0} bytes out of {1}.", len, bdata.size()));
    for (std::int64_t first = 0; first < len; first += bytesPerLine)
    {
        const ByteView bytes = bdata.subspan(first, std::min<std::int64_t>(bytesPerLine, len - first));
        std::string line = FormatEachByte("{0:X2} ", bytes);
        line.resize(3 * bytesPerLine + 8, ' ');
        for (const std::byte byte : bytes)
            AppendCodePoint(line, IsVisibleLatin1(char32_t(byte)) ? char32_t(byte) : U'.');
        Log::Info(line);
    }
}

std::shared_ptr<RenderTexture> Util::CaptureCamera(Ref<Camera> camera, const Rect& rect)
{
    auto texture = std::make_shared<RenderTexture>(TruncateToInt(rect.width), TruncateToInt(rect.height));
    texture->name = camera->Owner().name + "_capture";
    texture->filter = TextureFilter::Bilinear;

    Camera& source = *camera;
    source.target = texture;
    const ScopeExit detach([&source] { source.target = nullptr; });
    source.Render();
    return texture;
}

void Util::SetGoAlpha(Ref<SceneObject> go, float alpha)
{
    if (!go)
        return;
    for (const Ref<Graphic>& graphic : go->GetComponentsInChildren<Graphic>(true))
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

void Util::SetGoIsRaycastTarget(Ref<SceneObject> go, bool isCatch)
{
    if (go)
        go->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = isCatch;
}

Color Util::GetColor(std::string_view format)
{
    return Color::Parse(format).value_or(Colors::White);
}

void Util::SortListInt(std::vector<int>& list)
{
    std::ranges::sort(list, std::greater());
}

} // namespace Zulmar
