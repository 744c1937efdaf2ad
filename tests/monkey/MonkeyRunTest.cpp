/*
 * Checks runScript against the real headless runner in three ways: a run that passes, one that
 * fails on a bad command, and one that outlasts its time limit. Each test works in its own
 * temporary folder, handed over through setupIn, and judges the run by its verdict and, in the
 * first two, by the files left behind. The failing case goes on to feed its script to shrinkScript
 * with the same kind of test the campaign uses.
 */
#include "tests/monkey/MonkeyRun.h"
#include "tests/monkey/MonkeyScript.h"
#include "tests/monkey/MonkeyShrink.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

monkey::RunSetup setupIn(const std::string& dir)
{
    monkey::RunSetup setup;
    setup.runner = testsupport::headlessExecutable();
    setup.resources = testsupport::resourceDir();
    setup.workDir = dir;
    return setup;
}

TEST(MonkeyRun, RandomPlayPassesAndNamesTheScenesItEntered)
{
    std::string dir = testsupport::makeTempDir("monkey-pass");
    // These fixed taps, on the play button and then a card, come before the random lines so that
    // the scenes expected below don't depend on what the generator picks.
    std::vector<std::string> lines = {"wait 2.5", "tap 402 292", "wait 3", "tap 207 709", "wait 3.5"};
    for (const std::string& line : monkey::generateScript(3, 300, dir))
        lines.push_back(line);
    monkey::Verdict verdict = monkey::runScript(setupIn(dir), lines, 3, "play");
    EXPECT_FALSE(verdict.failed) << verdict.signature << "\n" << verdict.stderrText;
    EXPECT_TRUE(verdict.scenes.count("HelloWorld"));
    EXPECT_TRUE(verdict.scenes.count("CharacterPhase1"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/play.txt")) << "a passing run leaves nothing behind";
}

TEST(MonkeyRun, AFailingRunIsKeptAndShrinksToTheLineAtFault)
{
    // A command that fails inside random play: the runner ends with 1.
    std::string dir = testsupport::makeTempDir("monkey-fail");
    std::vector<std::string> lines = monkey::generateScript(4, 120, dir);
    // Put at index 70 of 120 random lines, so the shrinker has to clear lines both before and
    // after it.
    lines.insert(lines.begin() + 70, "screenshot /nonexistent-folder/shot.png");
    monkey::RunSetup setup = setupIn(dir);
    monkey::Verdict verdict = monkey::runScript(setup, lines, 4, "fail");
    ASSERT_TRUE(verdict.failed);
    EXPECT_EQ(verdict.signature, "exit 1");
    EXPECT_TRUE(std::filesystem::exists(dir + "/fail.txt"));

    // Changed only now: the check above needs the first run's files kept.
    setup.keepFailedRuns = false;
    auto stillFails = [&](const std::vector<std::string>& candidate)
    {
        monkey::Verdict v = monkey::runScript(setup, candidate, 4, "shrink");
        return v.failed && v.signature == verdict.signature;
    };
    EXPECT_EQ(monkey::shrinkScript(lines, stillFails),
              std::vector<std::string>{"screenshot /nonexistent-folder/shot.png"});
}

TEST(MonkeyRun, ARunPastItsTimeIsAHang)
{
    std::string dir = testsupport::makeTempDir("monkey-hang");
    monkey::RunSetup setup = setupIn(dir);
    setup.timeoutSeconds = 1;
    monkey::Verdict verdict = monkey::runScript(setup, {"wait 3600", "wait 3600", "wait 3600"}, 1, "hang");
    EXPECT_EQ(verdict.signature, "hang");
}

} // namespace
