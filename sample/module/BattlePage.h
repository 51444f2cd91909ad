#pragma once

#include "Page.h"
#include "engine/scene/ObjectTemplate.h"
#include "shell/camera/SceneCameraController.h"
#include "shell/gameplay/TowerDefenseConfig.h"

namespace Zulmar::Hotfix
{

/// On the root of a battle page's template, so that these load with the page.
class BattleAssets : public Engine::SceneComponent
{
public:
    void DeclareFields(Engine::Fields& fields) override;

    std::shared_ptr<Engine::ObjectTemplate> stage;
    std::shared_ptr<TowerDefenseConfig> map;
    std::shared_ptr<SceneCameraEffect> shake;
};

/// A page that shows a stage of the world in place of its backdrop, for as long as it is open.
class BattlePage : public Page
{
protected:
    void Open() override;
    void Close() override;

    static SceneCameraController& Controller();
    const BattleAssets& Assets() const { return *Find<BattleAssets>(""); }
    Engine::Ref<Engine::SceneObject> Stage() const { return m_stage; }
    void Shake() const { Controller().PlayCameraEffect(Assets().shake); }

private:
    Engine::Ref<Engine::SceneObject> m_stage;
};

} // namespace Zulmar::Hotfix
