/*
 * Checks generated play scripts as text, without running them. One test shows that a seed repeats
 * its script and that the scenario parser accepts the result; the other looks for the tap
 * sequences that lead from scene to scene. The seeds are fixed, so a failure repeats on the next
 * run.
 */
#include "tests/monkey/MonkeyScript.h"
#include "hosts/headless/ScenarioScript.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace
{

TEST(MonkeyScript, OneSeedOneScriptAndEveryLineIsOneTheRunnerReads)
{
    std::vector<std::string> lines = monkey::generateScript(5, 5000, "/tmp/files");
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(lines, monkey::generateScript(5, 5000, "/tmp/files"));
    EXPECT_NE(lines, monkey::generateScript(6, 5000, "/tmp/files"));

    std::vector<host::ScenarioCommand> commands;
    std::string error;
    ASSERT_TRUE(host::parseScenarioScript(monkey::joinLines(lines), commands, error)) << error;
    // Equal counts show that the parser neither skipped a line nor made two commands out of one.
    EXPECT_EQ(commands.size(), lines.size());

    // Every kind of input the runner takes comes up.
    std::set<std::string> words;
    // A line without a space makes find return npos, and substr then keeps the whole line as the
    // word.
    for (const std::string& line : lines)
        words.insert(line.substr(0, line.find(' ')));
    for (const char* word : {"wait", "down", "move", "up", "tap", "drag", "back", "zoom", "ad-available", "video-shown",
                             "background", "foreground", "screenshot", "dump"})
        EXPECT_TRUE(words.count(word)) << word;
}

TEST(MonkeyScript, TheWaysIntoEverySceneAreTaken)
{
    std::string text = monkey::joinLines(monkey::generateScript(9, 5000, "/tmp/files"));
    // Each entry must appear as adjacent lines; the closing newline keeps "wait 3" from matching
    // "wait 3.5".
    for (const char* move : {"tap 402 292\nwait 3\n", "tap 207 709\nwait 3.5\n", "tap 207 298\nwait 3.5\n",
                             "tap 555 709\nwait 3.5\n", "tap 555 298\nwait 3.5\n", "tap 660 787\nwait 1\ntap 660 239\n",
                             "tap 660 787\nwait 1\ntap 660 650\n", "tap 660 787\nwait 1\ntap 660 513\n"})
        EXPECT_NE(text.find(move), std::string::npos) << move;
}

} // namespace
