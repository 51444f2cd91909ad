// The one file of this folder that knows the folders above it.

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/host/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "framework/core/BaseService.h"
#include "framework/core/EventService.h"
#include "framework/core/FsmService.h"
#include "framework/core/ProcedureService.h"
#include "framework/core/SettingService.h"
#include "framework/data/DataServices.h"
#include "framework/data/WorldServices.h"
#include "framework/download/DownloadService.h"
#include "framework/forms/UIService.h"
#include "framework/resource/ResourceService.h"
#include "framework/sound/SoundService.h"
#include "framework/web/WebRequestService.h"
#include "shell/assets/AssetUtility.h"
#include "shell/assets/DynamicSpriteLoaderComponent.h"
#include "shell/assets/InstancePoolComponent.h"
#include "shell/camera/SceneCameraController.h"
#include "shell/core/GameEntry.h"
#include "shell/core/PlatformComponent.h"
#include "shell/core/UpdateBeatComponent.h"
#include "shell/core/XorStream.h"
#include "shell/hotfix/HotfixLoaderComponent.h"
#include "shell/localisation/LocalizationData.h"
#include "shell/net/NetworkComponent.h"
#include "shell/sdk/SDKComponent.h"
#include "shell/ui/UIUtils.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

// The type of the slot picks the service, so a slot's declaration decides what is looked up. A
// service that is not registered leaves the slot empty, and callers must test for that.
template <class T>
void Fetch(Ref<T>& slot)
{
    slot = Framework::ServiceRegistry::Get<T>();
}

// Stricter than Fetch: a missing object and a missing component both end in the same error, so a
// slot filled here is never empty once this returns.
template <class T>
void FetchFromObject(Ref<T>& slot, std::string_view objectName)
{
    const Ref<SceneObject> object = Scene::Find(objectName);
    slot = object ? object->GetComponent<T>() : nullptr;
    if (!slot)
        throw Error(Format("The first scene has no object \"{0}\" with the component that belongs on it.", objectName));
}

// Answers an atlas request by loading the atlas that belongs to the tag. It needs the Resource
// slot, which InitBuiltinComponents fills.
void LoadRequestedAtlas(const std::string& tag, SpriteAtlas::Receiver receiver)
{
    // The receiver is captured by copy, since the load may finish after this function has
    // returned. An asset of another type reaches it as null through the cast.
    const auto deliver = [receiver](const std::string&, const std::shared_ptr<Asset>& asset, float, const std::any&)
    { receiver(std::dynamic_pointer_cast<SpriteAtlas>(asset)); };
    GameEntry::Resource->LoadAsset(AssetUtility::GetAtlasAsset(tag), {.success = deliver});
}

} // namespace

void GameEntry::OnEnabled()
{
    // A named function rather than a lambda, so that OnDisabled can name the same handler to
    // remove it.
    SpriteAtlas::onRequested.Add(LoadRequestedAtlas);
}

void GameEntry::OnDisabled()
{
    SpriteAtlas::onRequested.Remove(LoadRequestedAtlas);
}

void GameEntry::InitBuiltinComponents()
{
    Fetch(Base);
    Fetch(DataNode);
    Fetch(DataTable);
    Fetch(Download);
    Fetch(Entity);
    Fetch(Event);
    Fetch(Fsm);
    Fetch(ObjectPool);
    Fetch(Procedure);
    Fetch(Resource);
    Fetch(Scene);
    Fetch(Setting);
    Fetch(Sound);
    Fetch(UI);
    Fetch(WebRequest);
    Fetch(Config);
}

// Can be const because the slots it fills are static; the component's own fields are only read. An
// error from either FetchFromObject ends it early, so without the UICamera object neither the
// sprite loader nor the languages are set up.
void GameEntry::InitCustomComponents() const
{
    Fetch(Platform);
    Fetch(HotfixLoader);
    Fetch(UpdateBeat);
    Fetch(InstancePool);
    Fetch(Network);
    Fetch(SDK);
    FetchFromObject(UICamera, "UICamera");
    Fetch(DynamicSpriteLoader);
    FetchFromObject(CameraController, "CameraController");

    // The scene's choice counts only in an editor. Elsewhere a loadType of Text still gives Bytes.
    DataLoadType = Application::Current().IsEditor() ? loadType : ZLLoadType::Bytes;
    CurOrientation = Device::Current().orientation;
    SelectServer();

    // The language table is set up first, then the language is chosen, then its texts are loaded
    // by the same number.
    LocalizationData::InitLanguages();
    LocalizationData::SetLanguage(language);
    LocalizationData::LoadLangForResource(static_cast<int>(language));
    UIUtils::Init();
}

void GameEntry::InitSDKCustom() const
{
    // Records the switch even when the scene has no SDK service, so a true IsUseSDK does not prove
    // that the SDK slot is filled.
    IsUseSDK = UseSDK;
    if (IsUseSDK && SDK)
        SDK->Init();
}

// Each step is guarded: whatever one of them raises, the rest must still shut down.
void GameEntry::ShutDownGameServices()
{
    // The slots are tested because a service may be absent from the scene. The lambdas need no
    // capture, as the slots are static.
    if (HotfixLoader)
        Guard([] { HotfixLoader->ShutDown(); });
    if (SDK)
        Guard([] { SDK->ShutDown(); });
    if (DynamicSpriteLoader)
        Guard([] { DynamicSpriteLoader->Dispose(); });
    // Comes last, so an error from it cannot keep the steps above from running.
    XorStreamRegistry::Instance().ClearStream();
}

} // namespace Zulmar
