/*
 * Runs the headless game as a separate process on small scripts and judges it by its exit code,
 * its error text and the files it leaves. Code 0 means a full run, 1 a run in which a file could
 * not be written, and 2 a refused script or option. Most tests go through `runScenario`, which
 * waits for the end and hands back the parsed trace. The last one starts the process itself,
 * because it has to read the trace while the game is still running and then kill it.
 */
#include "engine/resources/Image.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

using testsupport::runScenario;

// A file that cannot be opened gives an empty string and no error, so callers have to check for
// empty or missing text themselves.
std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

TEST(ScenarioRunner, RunsTheGameFromLaunchAndWritesTraceScreenshotAndDump)
{
    std::string dir = testsupport::makeTempDir("scenario");
    std::string script = "# a short session\n"
                         "wait 0.5\n"
                         "tap 384 512\n"
                         "drag 100 100 300 300 0.25\n"
                         "screenshot " +
                         dir +
                         "/shot.png\n"
                         "dump " +
                         dir + "/tree.json\n";
    auto run = runScenario(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.trace.isValid());

    auto scenes = run.trace.ofType("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes[0]["frame"], 1);
    EXPECT_EQ(scenes[0]["transition"], "none");

    auto music = run.trace.ofType("music");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music[0]["file"], "baground.mp3");
    EXPECT_EQ(music[0]["loop"], true);

    // wait 0.5 = 30 frames, tap = 2, drag 0.25 s = 1 + 15 + 1.
    auto files = run.trace.ofType("file");
    // The two are the screenshot and the dump. The counts above add up to 30 + 2 + 17 = 49, so the
    // screenshot carries the frame in which the drag ended.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]["frame"], 49);
    EXPECT_NEAR(files[0]["t"].get<double>(), 49.0 / 60, 1e-6);

    engine::Image shot;
    ASSERT_TRUE(shot.loadFile(dir + "/shot.png"));
    EXPECT_EQ(shot.getWidth(), 768);
    EXPECT_EQ(shot.getHeight(), 1024);
    // A grid of 12 by 16 points is sampled, 192 pixels in all. A blank picture would give a single
    // colour; at least four are asked for.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 1024; y += 64)
        for (int x = 0; x < 768; x += 64)
            colours.insert(shot.pixelAt(x, y));
    EXPECT_GT(colours.size(), 3u) << "the screenshot is blank";

    // With exceptions turned off, broken or empty text gives a discarded value, which the next
    // line turns into a plain test failure.
    auto tree = nlohmann::json::parse(readFile(dir + "/tree.json"), nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    EXPECT_EQ(tree["class"], "Scene");
    EXPECT_FALSE(tree["children"].empty());
}

/// What a run of the committed check-up script leaves: its trace and its four dumps.
std::vector<std::string> replayCheckUp(const std::string& seed)
{
    std::string dir = testsupport::makeTempDir("replay");
    std::string script = readFile(testsupport::testSourceDir() + "/scenarios/scripts/checkup-replay.txt");
    // The search goes on from the start of the text just put in, so the loop ends only because the
    // folder's path does not itself hold the marker.
    for (std::size_t at = script.find("@DIR@"); at != std::string::npos; at = script.find("@DIR@", at))
        script.replace(at, 5, dir);
    auto run = runScenario(script, dir, "--seed " + seed);
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one.
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    // The trace names the dumps by their paths; the folder is the one thing a run may change.
    std::string trace = readFile(dir + "/trace.jsonl");
    for (std::size_t at = trace.find(dir); at != std::string::npos; at = trace.find(dir, at))
        trace.replace(at, dir.size(), "@DIR@");
    // The order matters to the caller: the trace is 0, the three faces are 1 to 3 and the board is
    // 4.
    std::vector<std::string> outputs = {trace};
    for (const char* dump : {"/face1.json", "/face2.json", "/face3.json", "/board.json"})
        outputs.push_back(readFile(dir + dump));
    return outputs;
}

TEST(ScenarioRunner, ReplayingIntoTheCheckUpDependsOnTheSeedAlone)
{
    std::vector<std::string> first = replayCheckUp("42"), again = replayCheckUp("42"), other = replayCheckUp("7");
    ASSERT_EQ(first.size(), 5u);
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_FALSE(first[i].empty()) << i;
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole traces or dumps.
        EXPECT_TRUE(first[i] == again[i]) << "output " << i << " differs between two runs of one seed";
    }
    EXPECT_NE(first[0].find("CharacterPhase1"), std::string::npos) << "the script reaches the check-up";
    EXPECT_NE(first[0].find("Heartbeat.m4a"), std::string::npos) << "and plays the stethoscope";
    EXPECT_NE(first[0], other[0]) << "the trace names the faces drawn";
    // Two seeds may draw the same face by chance, so one match among the three is allowed.
    int differing = 0;
    for (std::size_t i = 1; i <= 3; ++i)
        differing += first[i] != other[i];
    EXPECT_GE(differing, 2) << "another seed must show other faces";
}

TEST(ScenarioRunner, RefusesAMalformedScriptNamingTheLine)
{
    std::string dir = testsupport::makeTempDir("badscript");
    // Durations past an hour would wrap the frame count and run nothing while reporting success;
    // a point past the float range has no value to deliver.
    for (const char* script :
         {"wait 1\ntap 10\n", "wait -1\n", "fly 1 2\n", "drag 1 2 3 4\n", "screenshot\n", "wait 1e12\n",
          "wait 35791395\n", "wait 3600.01\n", "drag 0 0 100 100 1e9\n", "tap 1e39 0\n", "move 0 -1e300\n", "wait 1x\n",
          "wait 0x10\n", "tap 10,5 20\n", "wait nan\n"})
    {
        // At 60 frames a second, 35791395 s would be 2147483700 frames, just past the 2147483647 a
        // signed 32-bit count can hold. 3600.01 is barely over the hour, and 1e39 is beyond the
        // largest float, about 3.4e38. A number must also be plain decimal to its last character,
        // which rules out 1x, 0x10 and 10,5.
        auto run = runScenario(script, dir);
        EXPECT_EQ(run.exitCode, 2) << script;
        EXPECT_NE(run.stderrText.find("script line"), std::string::npos) << run.stderrText;
    }
}

TEST(ScenarioRunner, RefusesAWindowThatIsNotTwoPositiveWholeNumbers)
{
    std::string dir = testsupport::makeTempDir("badwindow");
    for (const char* size : {"0x1024", "768", "768x-5", "768x1024x2", "axb", "768x1024px", "x1024"})
    {
        auto run = runScenario("wait 0.1\n", dir, std::string("--window ") + size);
        EXPECT_EQ(run.exitCode, 2) << size;
    }
    // A proper size runs to the end, so the refusals above come from the values and not from the
    // option.
    EXPECT_EQ(runScenario("wait 0.1\n", dir, "--window 390x844").exitCode, 0);
}

TEST(ScenarioRunner, AFileThatCannotBeWrittenIsReportedAndTheRunGoesOn)
{
    std::string dir = testsupport::makeTempDir("nowrite");
    // The dump comes after the failed screenshot, so its single file event shows both that the run
    // went on and that a failed write is not traced as a file.
    auto run = runScenario("screenshot /nonexistent-folder/x.png\nwait 0.1\ndump " + dir + "/ok.json\n", dir);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.trace.ofType("file").size(), 1u);
}

TEST(ScenarioRunner, TheTraceIsWrittenLineByLineSoAKilledRunLeavesIt)
{
    std::string dir = testsupport::makeTempDir("killed");
    std::string scriptPath = dir + "/script.txt", tracePath = dir + "/trace.jsonl";
    // The stream is a temporary that closes at the end of this statement, so the whole script is
    // on disk before the child reads it. Three waits are needed because one may not exceed an
    // hour.
    std::ofstream(scriptPath) << "wait 3600\nwait 3600\nwait 3600\n";
    std::string exe = testsupport::headlessExecutable(), resources = testsupport::resourceDir();
    pid_t child = fork();
    // A failed fork gives -1, and the test must stop here: passed to `kill` further down, -1 would
    // signal every process this user may signal.
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        execl(exe.c_str(), exe.c_str(), "--script", scriptPath.c_str(), "--trace", tracePath.c_str(), "--resources",
              resources.c_str(), "--writable", dir.c_str(), static_cast<char*>(nullptr));
        // `execl` returns only when it fails. `_exit` then ends the child at once, without running
        // the test program's exit handlers or flushing its buffers a second time.
        _exit(127);
    }
    // The launch scene is traced in the first frame; the run itself lasts hours of game time.
    bool seen = false;
    // Looks every 20 ms and stops at the first scene event, so the 60 s are spent only when
    // nothing appears. The steady clock is not moved by changes to the system time.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         !seen && std::chrono::steady_clock::now() < deadline;)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The trace may not exist yet; it then reads as empty and the loop tries again.
        seen = readFile(tracePath).find("\"type\":\"scene\"") != std::string::npos;
    }
    int status = 0;
    // With WNOHANG the call does not block and gives 0 while the child is alive. It has to come
    // before the kill, or it could not tell an early end from the forced one.
    bool stillRunning = waitpid(child, &status, WNOHANG) == 0;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    // Both results are judged only after the kill, so a failing check leaves no runner behind.
    EXPECT_TRUE(stillRunning) << "the run ended before it was killed";
    EXPECT_TRUE(seen) << "nothing of the trace reached the file while the runner ran";
}

} // namespace
