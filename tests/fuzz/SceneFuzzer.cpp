// Scenes, templates and the other JSON assets: whatever reads must also run for some frames.

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/TempFolder.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Testing::TempFolder folder;
    const ByteView input = std::as_bytes(std::span(data, size));
    // Every linked asset fails with an IoError, so nothing but the input's own bytes is decoded.
    const AssetLoader noLinks = [](const std::string& name) -> std::shared_ptr<Asset> { throw IoError(name); };
    Log::SetEnabled(false);
    for (const char* name : {"a.scene", "a.template", "a.data", "a.material", "a.atlas", "a.clip", "a.armature"})
    {
        // Caught inside the loop, so input that is rejected under one name is still tried under
        // the others; an exception of another type escapes and ends the run.
        try
        {
            ListAssetLinks(name, input);
            const std::shared_ptr<Asset> asset = DecodeAsset(name, {input.begin(), input.end()}, noLinks);
            // Built after the decoding and anew for each name, so that no object left by one asset
            // is stepped together with the next.
            Application app({.dataFolder = folder.Path()});
            if (const auto* scene = dynamic_cast<const SceneAsset*>(asset.get()))
                scene->Instantiate();
            if (const auto* objectTemplate = dynamic_cast<const ObjectTemplate*>(asset.get()))
                objectTemplate->Instantiate();
            app.Step(0.1f);
            app.Step(0.1f);
        }
        catch (const Error&)
        {
        }
    }
    return 0;
}
