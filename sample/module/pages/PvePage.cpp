/*
 * Builds a map out of copied parts and then runs a camera flight over it. Open turns the routes
 * into road lines and portals, places the build points and starts FlyIn as a routine. FlyIn
 * withholds the controls until the camera has reached its battle state.
 */
#include "../BattlePage.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"

namespace Zulmar::Hotfix
{

using namespace Engine;

/// Lays out a tower-defence map, flies in over it, and then gives the player the camera.
class PvePage : public BattlePage
{
    using CameraState = SceneCameraPVEControls::VirtualCameraState;

    void Init() override
    {
        OnClick("Shake", [this] { Shake(); });
        OnClick("Recentre", [] { Controller().PVERuntime().ResetDefaultLocationAndRotation(); });
    }

    void Open() override
    {
        BattlePage::Open();
        for (TowerDefensePath& route : Assets().map->Paths)
            LayRoute(route);
        for (const TowerDefenseBuildPoint& point : Assets().map->BuildPoints)
            Place("BuildPoint", point.pos);
        Controller().CameraPVEControls()->StartRoutine(FlyIn());
    }

    void LayRoute(TowerDefensePath& route)
    {
        const std::vector<Vector3>& samples = route.BeizerPathPoints();
        const int entry = route.BezierPortalStartIndex();
        const int exit = route.BezierPortalEndIndex();
        // A route without both portal indices is drawn as one unbroken road.
        if (entry < 0 || exit < 0)
            return LayRoad(samples, route.pathColor);
        // Leaves a gap between the portals, with both gates still on the road. With ten samples,
        // entry 3 and exit 7, the first road takes samples 0 to 3 and the second 7 to 9, while 4
        // to 6 stay undrawn.
        LayRoad(std::span(samples).first(entry + 1), route.pathColor);
        LayRoad(std::span(samples).subspan(exit), route.pathColor);
        for (const int gate : {entry, exit})
            Place("Portal", samples[gate] + Vector3(0, 0.8f, 0));
    }

    void LayRoad(std::span<const Vector3> points, Color color)
    {
        const Ref<LineRenderer> line = Place("Road", {})->GetComponent<LineRenderer>();
        line->points.assign(points.begin(), points.end());
        line->startColor = line->endColor = color;
    }

    Ref<SceneObject> Place(const std::string& part, Vector3 position)
    {
        // The copy goes under the stage itself and not under "Parts", so the original stays
        // unchanged for the next call.
        const Ref<SceneObject> copy = Stage()->Find("Parts/" + part)->Clone(Stage());
        copy->GetTransform().SetPosition(position);
        return copy;
    }

    // It runs on the rig, and so ends with the stage.
    Routine FlyIn()
    {
        const Ref<SceneCameraPVEControls> rig = Controller().CameraPVEControls();
        SetPlayerInControl(false);
        // Jumps to the starting state without a blend, so the flight begins from the same place
        // each time the page opens.
        rig->SkipAnimation(CameraState::Prepare);
        co_await WaitSeconds{0.5f};
        // SwitchCameraState returns the time to wait for its blend, so the wait follows whatever
        // length that blend has.
        co_await WaitSeconds{rig->SwitchCameraState(CameraState::Battle, BlendStyle::EaseOut)};
        // Comes after the blend and before the player's input is enabled, so a drag cannot disturb
        // the flight.
        Controller().SetPVEVirtualCamera();
        SetPlayerInControl(true);
    }

    void SetPlayerInControl(bool inControl)
    {
        Controller().PVERuntime().SetEnable(inControl);
        Find("Shake")->SetActive(inControl);
        Find("Recentre")->SetActive(inControl);
        Find<Text>("Hint")->SetText(inControl ? "Drag to pan, pinch to zoom." : "Flying in...");
    }
};

const PageEntry<PvePage> s_pvePage("PvePage", "PVE camera");

} // namespace Zulmar::Hotfix
