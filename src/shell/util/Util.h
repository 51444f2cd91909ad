#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace Engine
{
class Camera;
class RenderTexture;
class SceneObject;
} // namespace Engine

namespace Zulmar
{

/// Odds and ends for the hot-update module. The texts they give are read by players and compared by servers, so they
/// are exact and know no locale. Any thread may call them, except those marked for the main thread.
class Util
{
public:
    static constexpr std::array<std::string_view, 10> BIG_NUM_ARRAY = {"零", "一", "二", "三", "四",
                                                                       "五", "六", "七", "八", "九"};

    /// A digit's position is its value; the last one is another 2.
    static constexpr std::u16string_view CH_NUM_MAP = u"零一二三四五六七八九两";

    /// From 10000 on in units of 万, 亿 or 万亿, divided in single precision and cut, not rounded, after
    /// `count_after_point` decimals. An unsigned number is taken as the signed one with the same bits.
    static std::string FomatStringNum(std::int64_t num, int count_after_point);

    /// With commas between the thousands.
    static std::string GetNumberString(std::int64_t num);

    /// Empty outside 0 to 9.
    static std::string ToBigNum(int num);

    /// Reads Arabic digits or Chinese numerals. Anything else, and a number beyond 32 bits, gives 0.
    static int ConvertToInt(std::string_view value);

    /// Turns the Chinese numerals in a text into Arabic numbers, but leaves words such as 一下 alone.
    static std::string ReplaceBigNums(std::string_view value);

    /// Keeps the whole characters that fit a width of `max`. Each UTF-16 unit is 1 wide, or with `isChnDouble` 2 if
    /// it is not ASCII. When any are lost, `suffix` takes the place of the last one kept.
    static std::string CutString(std::string_view str, int max, bool isChnDouble, std::string_view suffix);

    static std::uint32_t CRC32(Engine::ByteView bytes);

    /// Upper case, without leading zeros.
    static std::string CRC32String(Engine::ByteView bytes);

    /// Upper case.
    static std::string UserMd5(std::string_view str);

    /// Encodes every byte, letters too.
    static std::string UrlEncode(std::string_view str);

    /// The "key=value" lines, untrimmed. A value ends at a second '='; the last line with a key counts.
    static std::map<std::string, std::string> ReadSimpleConfig(std::string_view text);
    static std::vector<std::string> StrToLines(std::string_view content);
    static std::vector<char16_t> SplitStringToObjectArray(std::string_view str);

    /// These throw Engine::IoError. A byte-order mark tells UTF-16 from UTF-8; none is written.
    static std::string ReadAllText(const std::string& path);
    static void WriteFile(std::string_view str, const std::string& path);

    /// Logs the first `len` bytes, sixteen to a line. Throws when there are fewer.
    static void DumpBytes(Engine::ByteView bdata, int len);

    /// One rendering of the camera at the rectangle's size. The camera is left without a target. Main thread.
    static std::shared_ptr<Engine::RenderTexture> CaptureCamera(Engine::Ref<Engine::Camera> camera,
                                                                const Engine::Rect& rect);

    /// Sets the alpha of every graphic on and below the object, active or not. Main thread.
    static void SetGoAlpha(Engine::Ref<Engine::SceneObject> go, float alpha);

    /// Whether the object and all below it take the pointer. Main thread.
    static void SetGoIsRaycastTarget(Engine::Ref<Engine::SceneObject> go, bool isCatch);

    /// White for what is no HTML colour.
    static Engine::Color GetColor(std::string_view format);

    /// Largest first.
    static void SortListInt(std::vector<int>& list);

    template <class T>
    static std::vector<T> ArrayConcat(std::vector<T> first, const std::vector<T>& second)
    {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    template <class T>
    static std::vector<T> ArrayConcat(std::vector<T> array, std::type_identity_t<T> element)
    {
        array.push_back(std::move(element));
        return array;
    }

    /// An index outside the array drops the nearest element.
    template <class T>
    static std::vector<T> ArrayDelete(std::vector<T> srcArr, int index)
    {
        if (!srcArr.empty())
            srcArr.erase(srcArr.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(srcArr) - 1));
        return srcArr;
    }

    /// Shuffles in place, by n(n - 1) / 2 swaps of a random element with the last. Main thread.
    template <class T>
    static std::vector<T>& Random(std::vector<T>& srcArr)
    {
        const auto count = std::ssize(srcArr);
        for (auto swaps = count * (count - 1) / 2; swaps > 0; --swaps)
            std::iter_swap(srcArr.begin() + Engine::Random::Range(0, static_cast<int>(count)), srcArr.end() - 1);
        return srcArr;
    }
};

} // namespace Zulmar
