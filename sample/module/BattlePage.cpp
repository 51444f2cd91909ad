/*
 * Replaces a page's backdrop with an instance of the stage from its BattleAssets, and on closing
 * destroys it and returns the camera to main mode.
 */
#include "BattlePage.h"

#include "engine/io/Fields.h"
#include "shell/core/GameEntry.h"

namespace Zulmar::Hotfix
{

ENGINE_REGISTER_TYPE(BattleAssets);

void BattleAssets::DeclareFields(Engine::Fields& fields)
{
    fields.Add("stage", stage).Add("map", map).Add("shake", shake);
}

void BattlePage::Open()
{
    Find("Backdrop")->SetActive(false);
    m_stage = Assets().stage->Instantiate();
}

void BattlePage::Close()
{
    if (m_stage)
        m_stage->DestroyNow();
    // The camera controller may be gone by now, and Controller() would dereference null.
    if (!GameEntry::CameraController)
        return;
    Controller().PlayCameraEffect(nullptr);
    Controller().SetMainMode();
}

SceneCameraController& BattlePage::Controller()
{
    return *GameEntry::CameraController;
}

} // namespace Zulmar::Hotfix
