#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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
std::string terminalOf(const std::string& dir, const std::string& options)
{
    std::string command = std::string("env -u SDL_AUDIODRIVER '") + QUILLON_DESKTOP_EXE + "' --resources '" +
                          testsupport::resourceDir() + "' --writable '" + dir + "/w' --fixed-step --frames 5 " +
                          options + " > '" + dir + "/terminal.txt' 2>&1";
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

    EXPECT_NE(terminalOf(dir, "--verbose").find(gameLine), std::string::npos);
}

} // namespace
