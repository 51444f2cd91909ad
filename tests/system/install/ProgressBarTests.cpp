// Where the start-up screen's progress bar shows on each road through the chain.

#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/ProcedureService.h"
#include "framework/forms/UIService.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/UpdateResourceForm.h"
#include "system/install/InstallTest.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using Zulmar::GameEntry;

class ProgressBar : public InstallTest
{
protected:
    // Without the video, whose start would show the bar at a moment of its own.
    ProgressBar() { LightenStartupScreen(); }

    /// Runs a start to the module's dialog, and names each procedure that a frame ended in, with "+" where the bar
    /// showed at the end of each of its frames, "-" where it never did, and "±" where it did both.
    std::string RoadOfTheBar(int released)
    {
        game.Release(released);
        Start();
        std::vector<std::pair<std::string, std::string>> road;
        const auto note = [&]
        {
            const std::string name = Engine::ReplaceAll(
                Engine::ReplaceAll(std::string(GameEntry::Procedure->CurrentProcedureName()), "Zulmar.Procedure", ""),
                "StreamingAssets", "Unpack");
            if (name.empty() || !GameEntry::UI)
                return false;
            const bool shows = GameEntry::StartupForm()->Owner().Find("ProgressBar")->ActiveInHierarchy();
            if (road.empty() || road.back().first != name)
                road.emplace_back(name, "");
            std::string& seen = road.back().second;
            const std::string mark = shows ? "+" : "-";
            if (seen.empty())
                seen = mark;
            else if (seen != mark)
                seen = "±";
            return false;
        };
        EXPECT_EQ(AwaitDialog(note), Whole(released));
        Stop();

        std::string text;
        for (const auto& [name, seen] : road)
            text += name + seen + " ";
        return text;
    }
};

// The unpack check hides the bar, and the SDK login shows it again as it hands over to the hot-update check. The road
// of a full unpack has no SDK login, and so fetches its update by the percentage line alone.
TEST_F(ProgressBar, TheRoadOfAFullUnpackKeepsItHidden)
{
    game.Configure(R"({"ResourceType": 7})");
    game.Package(1);
    EXPECT_EQ(RoadOfTheBar(2), "Launch+ Splash+ UnpackCheckVersion- UnpackUpdateVersion- UnpackCheckResources- "
                               "UnpackUpdateResources- CheckVersion- UpdateVersion- CheckResources- UpdateResources- "
                               "Preload- Login- ");
    EXPECT_EQ(RoadOfTheBar(3), "Launch+ Splash+ UnpackCheckVersion- CheckForceUpdateVersion- CheckUpdateVersion+ "
                               "UpdateVersion+ CheckResources+ UpdateResources+ Preload+ Login+ ");
}

TEST_F(ProgressBar, TheSdkLoginWaitsWithoutIt)
{
    game.Package(1);
    EXPECT_EQ(RoadOfTheBar(2), "Launch+ Splash+ UnpackCheckVersion- UnpackUpdateVersion- CheckForceUpdateVersion- "
                               "CheckUpdateVersion+ UpdateVersion+ CheckResources+ UpdateResources+ Preload+ Login+ ");
    game.Configure(R"({"UseSdk": true})");
    game.Package(1);
    EXPECT_EQ(RoadOfTheBar(3),
              "Launch+ Splash+ UnpackCheckVersion- UnpackUpdateVersion- CheckForceUpdateVersion- "
              "SDKLogin- CheckUpdateVersion+ UpdateVersion+ CheckResources+ UpdateResources+ Preload+ Login+ ");
}

} // namespace
} // namespace Testing
