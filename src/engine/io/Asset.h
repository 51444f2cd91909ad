#pragma once

#include "engine/base/Bytes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class JsonDocument;

/// Something loaded from a file: a texture, a font, a template. Assets are shared; one lives while anything uses it.
class Asset
{
public:
    virtual ~Asset() = default;

    std::string name; ///< The name it was loaded by; empty for one made in code.
};

/// A file of no known format, as it is stored.
class TextAsset final : public Asset
{
public:
    std::string_view Text() const;

    Bytes bytes;
};

/// Teaches DecodeAsset a file extension. Define one beside the asset's class:
///
///     const AssetFormat s_pngFormat(".png", DecodePng);
class AssetFormat
{
public:
    /// A file that stands alone. Its decoder may run on any thread.
    AssetFormat(std::string_view extension, std::shared_ptr<Asset> (*decode)(Bytes&& bytes));

    /// A JSON document, which may link to other assets. Its reader runs on the main thread.
    AssetFormat(std::string_view extension, std::shared_ptr<Asset> (*read)(JsonDocument& document));

    /// Undoes the formats whose code lies where `isRetired` says. What they replaced counts again.
    static void Withdraw(bool (*isRetired)(const void* code));
};

/// Answers the asset that a document links to with {"asset": NAME}, or throws.
using AssetLoader = std::function<std::shared_ptr<Asset>(const std::string& name)>;

/// Whether the extension of `name` is that of a JSON document.
bool IsDocumentAsset(std::string_view name);

/// Makes the asset that the extension of `name` stands for, or a TextAsset. Throws an Error that names the file.
/// A linked asset that cannot be loaded is only logged, and leaves its field empty.
std::shared_ptr<Asset> DecodeAsset(const std::string& name, Bytes bytes, const AssetLoader& loadLinked = {});

/// The names that DecodeAsset will ask its loader for, each once. Any thread. Throws FormatError.
std::vector<std::string> ListAssetLinks(const std::string& name, ByteView bytes);

/// The packaged files that the document links to, each once. Any thread. Throws FormatError.
std::vector<std::string> ListPackagedLinks(const std::string& name, ByteView bytes);

} // namespace Engine
