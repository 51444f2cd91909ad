/*
 * Registers the ".data" format. Its reader creates the class that "type" names and fills the
 * declared fields, naming "type" as known so that strict reading accepts it.
 */
#include "engine/io/DataAsset.h"

#include "engine/io/Fields.h"

namespace Engine
{
namespace
{

std::shared_ptr<Asset> ReadDataAsset(JsonDocument& document)
{
    const JsonNode type = document.Root()["type"];
    const std::shared_ptr<DataAsset> asset = Reflected::Create<DataAsset>(type.AsText());
    if (!asset)
        type.Fail("'" + type.AsText() + "' is no kind of data asset");
    Fields(*asset).Read(document.Root(), {"type"});
    return asset;
}

const AssetFormat s_dataFormat(".data", ReadDataAsset);

} // namespace
} // namespace Engine
