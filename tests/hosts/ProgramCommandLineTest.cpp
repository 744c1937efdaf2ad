/*
 * Runs the built programs as child processes and checks what a user at a shell would get: the exit
 * code, standard output and standard error. The tests walk through programs() and pass a path and
 * arguments to run(), which goes through the shell and returns a Finished. Runs share one pair of
 * output files, so they must come one after another.
 */
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace
{

struct Finished
{
    int exitCode = -1;
    std::string out, err;
};

// A file that can't be opened reads as empty text, not as an error.
std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs a program with no display and no sound, as from a terminal, and keeps what it printed.
Finished run(const std::string& program, const std::string& arguments, const std::string& environment = "")
{
    // Made once and reused, so each run overwrites the last one's out and err. In the command
    // below the arguments stay unquoted so that "--seed 12abc" splits into two words, and the
    // environment comes after the -u options so that a test can set QUILLON_RESOURCES again.
    static std::string dir = testsupport::makeTempDir("cli");
    // A game that failed to stop would run on without a window; the time limit ends it.
    std::string command = "timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QUILLON_RESOURCES SDL_AUDIODRIVER=dummy " +
                          environment + " '" + program + "' " + arguments + " > '" + dir + "/out' 2> '" + dir +
                          "/err' < /dev/null";
    // std::system gives a wait status, from which the exit code must be unpacked. A run ended by
    // timeout gives 124, which no test expects, so a hang shows up as a failure.
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(dir + "/out"), readText(dir + "/err")};
}

struct Program
{
    const char* name;
    std::string path;
};

// The desktop program is tested only in builds that define its path.
std::vector<Program> programs()
{
    return {{"quillon-headless", QUILLON_HEADLESS_EXE},
#ifdef QUILLON_DESKTOP_EXE
            {"quillon", QUILLON_DESKTOP_EXE},
#endif
            {"quillon-monkey", QUILLON_MONKEY_EXE}};
}

TEST(ProgramCommandLine, HelpAndVersionGoToStandardOutputWithExitZero)
{
    for (const Program& p : programs())
    {
        Finished help = run(p.path, "--help");
        EXPECT_EQ(help.exitCode, 0) << p.name;
        EXPECT_EQ(help.out.rfind(std::string("Usage: ") + p.name + " [OPTION]...\n", 0), 0u) << help.out;
        EXPECT_EQ(help.err, "") << p.name;
        Finished version = run(p.path, "--version");
        EXPECT_EQ(version.exitCode, 0) << p.name;
        // Only the name and a space are fixed, so a new version number doesn't break the test.
        EXPECT_EQ(version.out.rfind(std::string(p.name) + " ", 0), 0u) << version.out;
    }
}

TEST(ProgramCommandLine, ABadOptionOrValueIsNamedWithExitTwo)
{
    for (const Program& p : programs())
        for (const char* bad : {"--seed 12abc", "--no-such-option", "--seed"})
        {
            Finished r = run(p.path, bad);
            EXPECT_EQ(r.exitCode, 2) << p.name << " " << bad;
            EXPECT_EQ(r.out, "") << p.name << " " << bad;
            // Keeps the option without its value: "--seed 12abc" gives "--seed". Without a space
            // find returns npos, and substr then keeps the whole text.
            std::string named = std::string(bad).substr(0, std::string(bad).find(' '));
            EXPECT_NE(r.err.find("'" + named + "'"), std::string::npos) << r.err;
        }
}

TEST(ProgramCommandLine, AMissingResourceFolderStopsTheGameNamingIt)
{
    const std::string missing = "/nonexistent/quillon-resources";
    for (const Program& p : programs())
    {
        if (std::string(p.name) == "quillon-monkey")
            continue; // it hands the folder to the runner
        // Named on the command line, named in the environment, and a file where a folder should be.
        const std::pair<std::string, std::string> cases[] = {
            {"--resources " + missing, ""}, {"", "QUILLON_RESOURCES=" + missing}, {"--resources /etc/hostname", ""}};
        for (const auto& [arguments, environment] : cases)
        {
            Finished r = run(p.path, arguments, environment);
            // One of the two strings is empty in each case, so the text from the first slash on is
            // the folder: "--resources /etc/hostname" gives "/etc/hostname".
            std::string folder = (arguments + environment).substr((arguments + environment).find('/'));
            // Exit code 1 tells a missing folder from a bad command line, which gives 2.
            EXPECT_EQ(r.exitCode, 1) << p.name << " " << arguments << environment;
            EXPECT_NE(r.err.find("resource folder " + folder), std::string::npos) << r.err;
        }
    }
}

} // namespace
