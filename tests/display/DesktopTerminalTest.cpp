#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace
{

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs a few frames of the desktop game with the system's own sound setup (here no sound card,
/// so ALSA has things to say) and returns what reached the terminal.
std::string terminalOf(const std::string& dir, const std::string& options,
                       const std::string& resources = testsupport::resourceDir())
{
    std::string command = std::string("env -u SDL_AUDIODRIVER '") + QUILLON_DESKTOP_EXE + "' --resources '" +
                          resources + "' --writable '" + dir + "/w' --fixed-step --frames 5 " + options + " > '" + dir +
                          "/terminal.txt' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readText(dir + "/terminal.txt");
}

TEST(DesktopTerminal, LogLinesGoToTheLogFileAndOnlyVerboseShowsThem)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display (the test command runs these under a virtual one)";
    std::string dir = testsupport::makeTempDir("terminal");
    // The main menu's first frames tell the platform that the home screen shows.
    const std::string gameLine = "Platform call ";

    EXPECT_EQ(terminalOf(dir, ""), "") << "a player's terminal stays quiet";
    std::string log = readText(dir + "/w/quillon.log");
    EXPECT_NE(log.find(gameLine), std::string::npos) << log;
    // Without a sound card ALSA repeats itself for every device it tries; the log keeps each once.
    std::set<std::string> alsa;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("ALSA: ", 0) == 0)
        {
            EXPECT_TRUE(alsa.insert(line).second) << "said again: " << line;
        }

    EXPECT_NE(terminalOf(dir, "--verbose").find(gameLine), std::string::npos);
}

TEST(DesktopTerminal, TheFirstErrorLineOfARunReachesTheTerminalAndNoMore)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display (the test command runs these under a virtual one)";
    std::string dir = testsupport::makeTempDir("terminal-error");
    // The resources without the main menu's background and title: two pictures fail to load.
    std::string resources = dir + "/resources";
    std::filesystem::create_directory(resources);
    for (const auto& file : std::filesystem::directory_iterator(testsupport::resourceDir()))
        if (file.path().filename() != "bg.png" && file.path().filename() != "quillon.png")
            std::filesystem::create_symlink(file.path(), resources / file.path().filename());

    std::string terminal = terminalOf(dir, "", resources);
    std::string log = readText(dir + "/w/quillon.log");
    EXPECT_NE(log.find("error: Cannot load picture: bg.png"), std::string::npos) << log;
    EXPECT_NE(log.find("error: Cannot load picture: quillon.png"), std::string::npos) << log;
    EXPECT_EQ(terminal, "quillon: error: Cannot load picture: bg.png (no such file)\n"
                        "quillon: (any further lines are in " +
                            dir + "/w/quillon.log)\n");
}

} // namespace
