// The retry dialog of a download, with the chain and its server inside the test.

#include "engine/io/FileSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/UpdateResourceForm.h"
#include "support/EngineTest.h"
#include "support/shell/Deployment.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{

using Zulmar::GameEntry;

/// A hot update from version 1 to 2, from a server that can fail and hold back files.
class RetryDialog : public EngineTest
{
protected:
    RetryDialog()
    {
        app.reset();
        Engine::FileSystem::Current().CreateFolders(game.data);
        game.Package(1);
        game.Release(2);
    }

    static std::string Shown()
    {
        const Engine::Ref<Engine::SceneObject> content = GameEntry::StartupForm()->Owner().Find("Dialog/Panel/Content");
        return content->ActiveInHierarchy() ? content->GetComponent<Engine::Text>()->GetText() : "";
    }

    Deployment game;
};

TEST_F(RetryDialog, AGivenUpResourceWaitsForTheOthers)
{
    game.Fail(Download::Resource, 4);
    game.HoldResources();
    Launch(game.Launch());
    ASSERT_TRUE(StepUntil([this] { return log.Has("retry count '3'"); }, 0.25f));

    // On purpose the dialog comes once, at the transfer's end: the others' progress would hide one shown sooner.
    Step(16, 0.25f);
    EXPECT_EQ(Shown(), "");
    game.Web().Resume();
    ASSERT_TRUE(StepUntil([] { return !Shown().empty(); }, 0.25f));
    EXPECT_TRUE(log.Has("complete with errors"));
    Step(16, 0.25f);
    EXPECT_THAT(Shown(), testing::HasSubstr("The update failed"));
}

} // namespace
} // namespace Testing
