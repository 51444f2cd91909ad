/*
 * Plays camera shots around two heroes and matches the beam to them. Open and Attack hand queues
 * of shots to the PVP controls, and OnUpdate polls the state these have reached. No timer links
 * the two: the beam follows the camera state alone.
 */
#include "../BattlePage.h"
#include "shell/gameplay/HeroModelAnimController.h"
#include "shell/gameplay/MouseControlModel.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

/// Two heroes in an arena. The red one enters, idles and turns under a drag; its attack is a queue of shots.
class PvpPage : public BattlePage
{
    using Shot = SceneCameraPVPControls::State;

    void Init() override { OnClick("Attack", {this, &PvpPage::Attack}); }

    void Open() override
    {
        BattlePage::Open();
        // Comes before Play, which asks the controller for its PVP controls.
        Controller().SetPVPMode(Stage()->GetComponent<SceneCameraPVPControls>());
        Play({{Shot::CenterFar, BlendStyle::Cut, 0.5f}, {Shot::CenterNear, BlendStyle::EaseInOut, 1.5f}});

        const Ref<SceneObject> hero = Stage()->Find("Red");
        hero->GetComponent<HeroModelAnimController>()->SetModelAnima();
        Find<MouseControlModel>("Pad")->SetTarget(&hero->GetTransform());
    }

    void OnUpdate(float, float) override
    {
        const Ref<SceneObject> beam = Stage()->Find("Beam");
        const bool firing = Controller().CameraPVPControls()->state == Shot::RedBigAttackEnd;
        // The beam still has last frame's state here, so the shake comes once, on the frame in
        // which firing begins. Setting the beam active before this test would suppress it.
        if (firing && !beam->ActiveSelf())
            Shake();
        beam->SetActive(firing);
    }

    void Attack()
    {
        // Ends on the near shot, which leaves the firing state and so switches the beam off.
        Play({{Shot::RedBigAttackStart, BlendStyle::HardOut, 1},
              {Shot::RedBigAttackEnd, BlendStyle::HardOut, 1.5f},
              {Shot::CenterNear, BlendStyle::EaseInOut, 1}});
    }

    static void Play(SceneCameraPVPControls::Queue shots)
    {
        const auto queue = std::make_shared<SceneCameraPVPControls::Queue>(std::move(shots));
        Controller().CameraPVPControls()->SwitchVirtualCameraQueue(queue);
    }
};

const PageEntry<PvpPage> s_pvpPage("PvpPage", "PVP camera");

} // namespace Zulmar::Hotfix
