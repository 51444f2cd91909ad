/*
 * Runs FileDownLoad against scripted servers and a real Nginx, and checks that a file arrives
 * whole or the download fails with the right message. Bytes gather in a ".tmp" file beside the
 * target, which is renamed once complete, and a later start resumes from what is stored there.
 * Progress and the ending reach the test through one callback, which can run on another thread, so
 * the tests wait on a shared count of endings. Further tests cover stopping, restarting, disposing
 * and destroying a downloader while it works, and the watchdog that ends a silent transfer.
 */
#include "engine/base/Strings.h"
#include "engine/crypto/Hash.h"
#include "engine/io/FileSystem.h"
#include "shell/startup/FileDownLoad.h"
#include "support/Nginx.h"
#include "support/Noise.h"
#include "support/ScriptedServer.h"
#include "support/WaitUntil.h"
#include "support/shell/ShellTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

using namespace Engine;
using namespace Testing;
using namespace Zulmar;
using namespace std::chrono_literals;

namespace
{

class FileDownLoadTest : public ShellTest
{
protected:
    using State = FileDownLoad::State;
    using Action = FileDownLoad::Action;

    static constexpr const char* SizeFailed = "获取文件大小失败";
    static constexpr const char* Cancelled = "下载已取消";
    static constexpr const char* DownloadFailed = "下载失败";

    FileDownLoadTest() { Boot(); }

    /// A callback that counts the last reports, and hands the others to `onProgress`.
    FileDownLoad::OnDownLoad Watch(FileDownLoad::OnDownLoad onProgress = nullptr)
    {
        return [this, onProgress](FileDownLoad& download)
        {
            if (download.state() == State::Doing)
                onProgress(download);
            else
                ++endings;
        };
    }

    // Waits for an exact total, counted since the fixture began or the count was last reset, and
    // not for a number of new endings.
    [[nodiscard]] bool AwaitEndings(int count)
    {
        return WaitUntil([&] { return endings == count; });
    }

    State Run(FileDownLoad& download, Action action = Action::DownFile, FileDownLoad::OnDownLoad onProgress = nullptr)
    {
        // Read before Start, because a download that needs no request ends inside Start and would
        // otherwise be counted already.
        const int before = endings;
        download.Start(Watch(std::move(onProgress)), action);
        EXPECT_TRUE(AwaitEndings(before + 1));
        return download.state();
    }

    /// Serves `content` soundly, but for `fault` at 1000 bytes.
    ScriptedServer::Script Serve(ServerFault fault = ServerFault::None, std::chrono::milliseconds pause = {}) const
    {
        // The script reads `content` when a request arrives, not when it is made, so a test has to
        // set `content` before it downloads.
        return [this, fault, pause](const ServerCall& call)
        {
            ServerReply reply = ServerReply::ForFile(call, content);
            reply.fault = fault;
            reply.faultAt = 1000;
            reply.pause = pause;
            return reply;
        };
    }

    // The temporary file must be gone too: its absence shows that it was moved to the target and
    // not copied.
    bool HasArrived() const { return FileExists(target) && ReadTextFile(target) == content && !FileExists(partial); }

    std::string content = Noise(1'000'000);
    TempFolder folder;
    // Built from `folder`, as `partial` is from `target`, so these members must stay declared in
    // this order.
    std::string target = folder / "game.apk";
    std::string partial = target + ".tmp";
    std::atomic<int> endings = 0;
};

TEST_F(FileDownLoadTest, ResumesFromTheLastStoredByte)
{
    const ScriptedServer server(Serve());
    // Stores 400,000 bytes of which the last is wrong. The downloader drops the last stored byte
    // and asks again from 399,999, so the "?" must be overwritten.
    folder.Write("game.apk.tmp", content.substr(0, 399'999) + "?");
    FileDownLoad download(server.Url(), target);
    EXPECT_EQ(download.progress(), 0);

    std::int64_t present = 399'999;
    const auto onProgress = [&](FileDownLoad& self)
    {
        EXPECT_EQ(self.totalSize(), 1'000'000);
        // A report follows each piece of at least one and at most 262,144 bytes. The file size
        // compared below shows that the piece is on disk before it is reported, which resuming
        // relies on.
        EXPECT_THAT(self.downSize() - present, testing::AllOf(testing::Gt(0), testing::Le(262'144)));
        present = self.downSize();
        EXPECT_EQ(std::filesystem::file_size(partial), present);
    };
    EXPECT_EQ(Run(download, Action::DownFile, onProgress), State::Completed);
    EXPECT_TRUE(HasArrived());
    // The last piece may be announced by the final report alone, which does not reach this
    // callback, so the last progress seen can be one piece short.
    EXPECT_GE(present, 1'000'000 - 262'144);
    // Progress stays at 0.99 even for a completed download, so the state, not the progress, tells
    // that it is over.
    EXPECT_EQ(download.progress(), 0.99f);
    EXPECT_EQ(server.Calls().at(0).Header("range"), "bytes=399999-");
    EXPECT_EQ(server.Calls().at(0).Header("connection"), "close");
}

TEST_F(FileDownLoadTest, StoppedAtRandomPointsItEndsWithIdenticalBytes)
{
    content = Noise(8'000'000);
    // The expected hash comes from a separate program, so an error in the engine's own MD5 cannot
    // hide itself. The first 32 characters of its output are the hash.
    const std::string md5 = RunProgram({"md5sum", folder.Write("served", content)}).output.substr(0, 32);
    const Nginx nginx(folder.Path());
    FileDownLoad download(nginx.Url("served"), target, md5);

    // The fixed seed gives the same offsets on each run.
    std::mt19937 random(7);
    int stops = 0;
    // Each round resumes the same download and stops it less than 1,000,000 bytes further on. The
    // loop ends when the file is complete before the chosen point is seen in a report. That last
    // round is counted as well, so more than 5 rounds mean at least five real stops.
    for (State state = State::Failed; state == State::Failed; ++stops)
    {
        const std::int64_t stopAt = download.downSize() + random() % 1'000'000;
        state = Run(download, Action::DownFile,
                    [stopAt](FileDownLoad& self)
                    {
                        if (self.downSize() >= stopAt)
                            self.Stop();
                    });
        ASSERT_EQ(download.info(), Cancelled);
    }
    EXPECT_GT(stops, 5);
    EXPECT_TRUE(HasArrived());
}

TEST_F(FileDownLoadTest, SizesPassFourGibibytes)
{
    // 5 GiB is 5,368,709,120, more than 32 bits can hold. Resizing empty files gives both their
    // length without writing the data, and with all but 300 bytes stored, little is left to
    // transfer.
    constexpr std::int64_t Size = 5LL << 30;
    std::filesystem::resize_file(folder.Write("served", ""), Size);
    std::filesystem::resize_file(folder.Write("game.apk.tmp", ""), Size - 300);
    const Nginx nginx(folder.Path());
    FileDownLoad download(nginx.Url("served"), target);

    // CalcSize completes once the sizes are known. It fetches no file, so the target must still be
    // missing.
    EXPECT_EQ(Run(download, Action::CalcSize), State::Completed);
    EXPECT_EQ(download.totalSize(), Size);
    EXPECT_EQ(download.downSize(), Size - 300);
    EXPECT_FALSE(FileExists(target));

    EXPECT_EQ(Run(download), State::Completed);
    EXPECT_EQ(std::filesystem::file_size(target), Size);
}

TEST_F(FileDownLoadTest, WhatNeedsNoRequestIsReportedInsideStart)
{
    const ScriptedServer server(Serve());
    const std::string present = folder.Write("present", "abc");
    // The order matters: the case with the wrong hash makes the downloader delete the present
    // file, so the cases that need that file come before it. An MD5 in capitals is accepted, and
    // text that is no MD5 is not checked.
    const struct
    {
        std::string url, path, md5;
        Action action;
        State state;
        std::string info;
    } cases[] = {
        {server.Url(), present, "", Action::DownFile, State::Completed, ""},
        {server.Url(), present, "", Action::CalcSize, State::Idle, ""},
        {server.Url(), present, "900150983CD24FB0D6963F7D28E17F72", Action::DownFile, State::Completed, ""},
        {server.Url(), present, "md5 unknown", Action::DownFile, State::Completed, ""},
        {server.Url(), present, "000150983cd24fb0d6963f7d28e17f72", Action::DownFile, State::Failed, DownloadFailed},
        {server.Url(), folder / "no/folder", "", Action::DownFile, State::Failed, DownloadFailed},
        {"file:///etc/passwd", target, "", Action::DownFile, State::Failed, DownloadFailed},
        {"no address", target, "", Action::CalcSize, State::Failed, SizeFailed},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        FileDownLoad download(each.url, each.path, each.md5);
        download.Start(Watch(), each.action);
        // An ended download has let go of its callback, so this call must not add a second ending
        // to the count.
        download.OnProgress(download);
        EXPECT_EQ(endings.exchange(0), 1);
        EXPECT_EQ(download.state(), each.state);
        EXPECT_EQ(download.info(), each.info);
        // 3 is the length of "abc", the file that was already there.
        EXPECT_EQ(download.downSize(), each.state == State::Failed ? 0 : 3);
    }
    EXPECT_TRUE(server.Calls().empty());
    // Even the file that was present is gone, deleted for its wrong hash, and the failed cases
    // left no temporary file.
    EXPECT_TRUE(ListFilesRecursively(folder.Path()).empty());
}

TEST_F(FileDownLoadTest, AnIgnoredOrRefusedRangeStartsOver)
{
    // The first server sends the whole file whatever range is asked for. The second holds
    // 1,000,000 bytes and is asked to go on from beyond its end, as 1,200,000 are stored. Both
    // times the stored bytes are foreign noise and must not survive.
    const ScriptedServer ignoring(ServerReply{.body = content});
    const ScriptedServer refusing(Serve());
    for (const ScriptedServer* server : {&ignoring, &refusing})
    {
        // The first round leaves a finished file, which would complete the second without any
        // request.
        FileSystem::Current().Remove(target);
        folder.Write("game.apk.tmp", Noise(1'200'000, 2));
        FileDownLoad download(server->Url(), target);
        EXPECT_EQ(Run(download), State::Completed);
        EXPECT_TRUE(HasArrived());
    }
    // After the refusal the download asks again without a range, and so from the first byte.
    EXPECT_EQ(refusing.Calls().at(1).Header("range"), "");
}

TEST_F(FileDownLoadTest, AWrongAnswerFailsAndKeepsWhatIsStored)
{
    // With four bytes stored the request starts at byte 3. The 206 answers fail in turn for naming
    // no range, starting at 2, ending at 5 of 10, delivering 3 of the 7 bytes announced, and being
    // cut after one byte.
    const ServerReply replies[] = {
        {.status = 404, .body = "missing"},
        {.status = 500, .body = "broken"},
        {.status = 204},
        {.body = "0123456789", .fault = ServerFault::NoLength},
        {.body = "0123456789", .fault = ServerFault::Endless},
        {206, "3456789"},
        {206, "2345678", {"Content-Range: bytes 2-8/9"}},
        {206, "345", {"Content-Range: bytes 3-5/10"}},
        {206, "345", {"Content-Range: bytes 3-9/10"}},
        {206, "3456789", {"Content-Range: bytes 3-9/10"}, ServerFault::Cut, 1},
    };
    // In the cut answer the one byte that arrives is the "3" that was dropped for the resume, so
    // the stored text comes out as "0123" again.
    folder.Write("game.apk.tmp", "0123");
    for (const ServerReply& reply : replies)
    {
        SCOPED_TRACE(&reply - replies);
        const ScriptedServer server(reply);
        FileDownLoad download(server.Url(), target);
        EXPECT_EQ(Run(download), State::Failed);
        EXPECT_EQ(download.info(), DownloadFailed);
        EXPECT_EQ(ReadTextFile(partial), "0123");
        EXPECT_FALSE(FileExists(target));
        if (reply.status == 206)
            continue;
        EXPECT_EQ(Run(download, Action::CalcSize), State::Failed);
        EXPECT_EQ(download.info(), SizeFailed);
    }

    const ScriptedServer alwaysRefusing(ServerReply{.status = 416});
    FileDownLoad download(alwaysRefusing.Url(), target);
    EXPECT_EQ(Run(download), State::Failed);
    // One request with a range and one without: a second refusal ends the download instead of
    // starting over for ever.
    EXPECT_EQ(alwaysRefusing.Calls().size(), 2U);
}

TEST_F(FileDownLoadTest, AWholeFileCanStillFail)
{
    const ScriptedServer server(Serve());
    FileDownLoad wrongHash(server.Url(), target, std::string(32, '0'));
    EXPECT_EQ(Run(wrongHash), State::Failed);
    EXPECT_EQ(wrongHash.info(), DownloadFailed);
    EXPECT_EQ(server.Calls().at(0).Header("range"), ""); // With nothing stored, there is nothing to resume.
    // After a wrong hash the temporary file is deleted as well, or the next start would resume
    // from bytes known to be wrong.
    EXPECT_TRUE(ListFilesRecursively(folder.Path()).empty());

    // Puts a folder with a file in it under the target's name, so that the final rename fails. The
    // complete download then stays in the temporary file.
    folder.Write("game.apk/in the way", "");
    FileDownLoad noRename(server.Url(), target);
    EXPECT_EQ(Run(noRename), State::Failed);
    EXPECT_TRUE(ReadTextFile(partial) == content);
}

TEST_F(FileDownLoadTest, OnlyAnMd5OfThirtyTwoHexadecimalDigitsIsChecked)
{
    const ScriptedServer server(Serve());
    const std::string md5 = ToHex(Md5(AsBytes(content)));
    const std::string zeros(32, '0');
    // White space around the hash and the case of its letters do not count. Anything else that
    // differs from 32 hexadecimal digits turns the check off.
    const std::pair<std::string, State> cases[] = {
        {" " + ReplaceAll(md5, "a", "A") + "\n", State::Completed},
        {"\t" + zeros + " ", State::Failed},
        // Any other text is not an MD5 that the file could be checked against, so the caller still gets its file.
        {zeros.substr(1), State::Completed},
        {zeros + "0", State::Completed},
        {zeros.substr(1) + "g", State::Completed},
        {"0x" + zeros.substr(2), State::Completed},
        {"md5:" + zeros, State::Completed},
        {zeros.substr(0, 16) + " " + zeros.substr(16), State::Completed},
    };
    for (const auto& [given, state] : cases)
    {
        SCOPED_TRACE(given);
        // A target left by the case before would be taken as already downloaded, and nothing would
        // be fetched.
        FileSystem::Current().Remove(target);
        FileDownLoad download(server.Url(), target, given);
        EXPECT_EQ(Run(download), state);
        EXPECT_EQ(HasArrived(), state == State::Completed);
    }
}

TEST_F(FileDownLoadTest, TheWatchdogEndsASilenceAfterSevenTicksEveryTime)
{
    ScriptedServer server(Serve(ServerFault::Stall));
    FileDownLoad download(server.Url(), target);
    // Seven ticks of 20 ms make 140 ms, so the silence is found quickly. Both faults run on the
    // same downloader, which shows that the count starts afresh with each download.
    download.watchdogTick = 20ms;
    for (const ServerFault fault : {ServerFault::Stall, ServerFault::Silent})
    {
        server.SetScript(Serve(fault));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Run(download), State::Failed);
        // Only a lower bound is checked, as a busy machine may notice the silence later.
        EXPECT_GE(std::chrono::steady_clock::now() - start, 7 * download.watchdogTick);
        EXPECT_EQ(download.info(), DownloadFailed);
    }
    EXPECT_EQ(log.Count("gone silent"), 2);
}

TEST_F(FileDownLoadTest, EachPieceThatArrivesWindsTheWatchdogBack)
{
    content = Noise(5000);
    // Each pause of 150 ms lasts three ticks of 50 ms, well under the seven that end a transfer,
    // provided that each arriving piece sets the count back.
    const ScriptedServer server(Serve(ServerFault::Drip, 150ms));
    FileDownLoad download(server.Url(), target);
    download.watchdogTick = 50ms;
    EXPECT_EQ(Run(download), State::Completed);
    EXPECT_TRUE(HasArrived());
}

TEST_F(FileDownLoadTest, StartDuringATransferIsRefused)
{
    ScriptedServer server(Serve(ServerFault::Stall));
    FileDownLoad download(server.Url(), target);
    download.Start(Watch());
    // The server sends 1000 bytes and then holds the rest, so the transfer is certainly under way
    // when the second Start comes.
    ASSERT_TRUE(WaitUntil([&] { return download.downSize() == 1000; }));
    // The refused Start must neither call its own callback nor replace the first one, which still
    // receives the ending below.
    download.Start([](FileDownLoad&) { ADD_FAILURE(); });
    EXPECT_TRUE(log.Has("last request not over"));

    server.Resume();
    ASSERT_TRUE(AwaitEndings(1));
    EXPECT_TRUE(HasArrived());
    EXPECT_EQ(server.Calls().size(), 1U);
}

TEST_F(FileDownLoadTest, ItStartsAgainRightAfterStopAndFromItsLastReport)
{
    ScriptedServer server(Serve(ServerFault::Stall));
    FileDownLoad download(server.Url(), target);
    std::string failures;
    download.Start(Watch());
    ASSERT_TRUE(WaitUntil([&] { return download.downSize() == 1000; }));
    server.SetScript(Serve(ServerFault::Cut));
    download.Stop();
    download.Start(
        [&](FileDownLoad& self)
        {
            if (self.state() == State::Doing)
                return;
            failures += self.info();
            server.SetScript(Serve());
            // Restarts from inside the final report, which works only if the download counts as
            // over before its callback is called.
            self.Start(Watch());
        });
    // The two endings are the stopped download and the third, completed one. The second, cut short
    // by the server, reports to the lambda above, which notes its message and does not count it.
    ASSERT_TRUE(AwaitEndings(2));
    EXPECT_EQ(failures, DownloadFailed);
    EXPECT_TRUE(HasArrived());
}

TEST_F(FileDownLoadTest, DisposeWaitsForTheCallbackAndReportsNothing)
{
    const ScriptedServer server(Serve(ServerFault::Stall));
    FileDownLoad download(server.Url(), target);
    std::atomic<bool> entered = false;
    bool left = false;
    download.Start(Watch(
        [&](FileDownLoad&)
        {
            entered = true;
            std::this_thread::sleep_for(30ms);
            left = true;
        }));
    ASSERT_TRUE(WaitUntil([&] { return entered.load(); }));
    // Must block until the sleeping callback has returned. That is why `left` can be a plain bool
    // that is read straight afterwards.
    download.Dispose();
    EXPECT_TRUE(left);
    // Disposal shows in the state and the message only, with no final report.
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(download.state(), State::Failed);
    EXPECT_EQ(download.info(), Cancelled);
}

TEST_F(FileDownLoadTest, ACallbackMayDestroyItsDownloader)
{
    const ScriptedServer server(Serve(ServerFault::Cut));
    for (const State when : {State::Doing, State::Failed})
    {
        auto download = std::make_unique<FileDownLoad>(server.Url(), target);
        // The callback holds the second reference, so a use count of 1 tells that each copy of the
        // callback has been destroyed.
        const auto witness = std::make_shared<int>();
        download->Start(
            [&, when, witness](FileDownLoad& self)
            {
                if (self.state() != when)
                    return;
                // From here on `self` is gone. The next line still uses the captures, so the
                // function object has to outlive the downloader until this call returns.
                download.reset();
                ++endings;
            });
        ASSERT_TRUE(WaitUntil([&] { return witness.use_count() == 1; }));
        EXPECT_EQ(endings.exchange(0), 1);
    }
    // The log line may come after the callback is freed, so it is waited for instead of checked at
    // once.
    ASSERT_TRUE(WaitUntil([&] { return log.Count("in the download of") == 2; }));
}

} // namespace
