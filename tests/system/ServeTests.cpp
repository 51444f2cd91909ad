/*
 * Starts the real file server on a free port and asks it with curl for files, ranges, a path
 * outside its folder and the step log.
 */
#include "engine/base/Format.h"
#include "support/ChildProcess.h"
#include "support/LoopbackPort.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Testing
{
namespace
{

TEST(ServeTest, ServesItsFolderAloneAndTakesTheStepLog)
{
    const TempFolder folder;
    folder.Write("secret", "secret");
    folder.Write("release/a.dat", "0123456789");
    const LoopbackPort port;
    const std::vector<std::string> command = {BuildPath("bin/zulmar-serve"), folder / "release", "--game-port=0",
                                              Engine::Format("--http-port={0}", port.Number())};
    ChildProcess server(command);
    ASSERT_TRUE(server.WaitForOutput("Serving")) << server.Errors();

    // The status follows the body without a gap, so "789206" is bytes 7 to 9 and then 206.
    const auto curl = [&](const char* name, const char* option = "--get")
    { return RunProgram({"curl", "-s", "--noproxy", "*", "-w", "%{http_code}", option, port.Url(name)}).output; };
    EXPECT_EQ(curl("a.dat?time=1"), "0123456789200");
    EXPECT_EQ(curl("a.dat", "-r7-"), "789206");
    EXPECT_EQ(curl("a.dat", "-r10-"), "416");
    EXPECT_EQ(curl("missing"), "404");
    // Without --path-as-is curl would drop the "../" itself and the server would not see it.
    EXPECT_EQ(curl("../secret", "--path-as-is"), "404");
    EXPECT_EQ(curl("api/stepLog", "-dstep=a%20b"), "200");
    EXPECT_TRUE(server.WaitForOutput("Step log: step=a b"));

    // The first server still holds the port, so the second must exit and name it.
    const ProgramResult second = RunProgram(command);
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.errors, testing::HasSubstr(std::to_string(port.Number())));

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
}

} // namespace
} // namespace Testing
