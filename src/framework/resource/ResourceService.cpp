#include "framework/resource/ResourceService.h"

#include "engine/base/Format.h"
#include "engine/host/Application.h"
#include "engine/io/Fields.h"
#include "engine/io/Package.h"
#include "framework/resource/AssetCache.h"

namespace Framework
{

using namespace Engine;

namespace
{

AssetReader OpenLooseAsset(const std::string& name)
{
    std::optional<FileSlice> file = Package::Find(name);
    if (!file)
        throw LoadAssetError(LoadAssetStatus::NotExist, Format("The project holds no '{0}'.", name));
    return {[file = std::move(*file)] { return file.Read(); }, nullptr};
}

} // namespace

ENGINE_REGISTER_TYPE(ResourceService);

ResourceService::ResourceService() : m_assets(std::make_unique<AssetCache>(OpenLooseAsset, m_mailbox.GetSender())) {}

ResourceService::~ResourceService() = default;

void ResourceService::DeclareFields(Fields& fields)
{
    fields.Add("resourceMode", resourceMode)
        .Add("updatePrefixUri", updatePrefixUri)
        .Add("updateRetryCount", updateRetryCount);
}

bool ResourceService::IsEditorMode() const
{
    return Application::Current().IsEditor();
}

std::string ResourceService::ReadWritePath() const
{
    return Application::Current().DataFolder() + "/Resources";
}

void ResourceService::LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, std::any userData)
{
    if (!IsShutDown())
        m_assets->Load(assetName, std::move(callbacks), std::move(userData));
}

void ResourceService::UnloadAsset(const std::shared_ptr<Asset>& asset)
{
    m_assets->Unload(asset.get());
}

int ResourceService::ReferenceCount(const std::string& assetName) const
{
    return m_assets->ReferenceCount(assetName);
}

void ResourceService::OnFirstFrame()
{
    m_mode = resourceMode;
}

void ResourceService::OnFrame()
{
    m_mailbox.Deliver();
}

void ResourceService::OnShutdown()
{
    m_mailbox.Close();
    m_assets->Close();
}

} // namespace Framework
