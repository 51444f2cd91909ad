/*
 * Checks that InstallApks hands an existing file's path to Java as one InstallAPK call, does
 * nothing for an empty path, and throws JavaError for a missing file.
 */
#include "engine/java/JavaObject.h"
#include "shell/startup/AndroidUpdate.h"
#include "support/EngineTest.h"
#include "support/JavaSample.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Zulmar;

namespace
{

using AndroidUpdateTest = EngineTest;

TEST_F(AndroidUpdateTest, HandsThePathOverAndRaisesWhatFails)
{
    const std::string apk = data.Write("new version.apk", "");
    AndroidUpdate::InstallApks("");
    EXPECT_THROW(AndroidUpdate::InstallApks(apk), JavaError);

    // Until this call the same path throws, because Java has no class to receive it.
    JavaSample::AddTo(project);
    AndroidUpdate::InstallApks(apk);
    EXPECT_THAT(JavaSample::Calls(), testing::ElementsAre("InstallAPK(" + apk + ")"));
    EXPECT_THROW(AndroidUpdate::InstallApks(data / "missing.apk"), JavaError);
}

} // namespace
