/*
 * Installs the build into a temporary prefix and checks the result as a desktop would meet it. One
 * test validates the menu entry, metainfo, icons and resources; the other reads the command from
 * the menu entry, runs it with a fresh home folder and compares the picture with the headless
 * runner's. Each test makes its own installation, so neither depends on the other's order or
 * leftovers.
 */
#include "engine/resources/Image.h"
#include "tests/display/DesktopGame.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

namespace fs = std::filesystem;

const std::string kAppId = "com.vantrel.quillon";

/// The value of `key` in the desktop entry's main group.
std::string entryValue(const std::string& path, const std::string& key)
{
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return {};
}

/// Installs the build into a new prefix, as `cmake --install` does for a packager or a person.
std::string installedPrefix()
{
    // The prefix is a subfolder that does not exist yet; its parent does, so the shell can open
    // the log beside it before the install starts.
    std::string prefix = testsupport::makeTempDir("installed") + "/prefix";
    std::string command = std::string("'") + QUILLON_CMAKE + "' --install '" + QUILLON_BUILD_DIR + "' --prefix '" +
                          prefix + "' > '" + prefix + ".log' 2>&1";
    // A gtest ASSERT cannot be used in a function that returns a value, so a failed install is
    // recorded here and the caller still goes on with the prefix.
    EXPECT_EQ(std::system(command.c_str()), 0) << "see " << prefix << ".log";
    return prefix;
}

TEST(InstalledGame, HasAValidMenuEntryIconsAndMetainfo)
{
    std::string prefix = installedPrefix();
    std::string entry = prefix + "/share/applications/" + kAppId + ".desktop";
    std::string metainfo = prefix + "/share/metainfo/" + kAppId + ".metainfo.xml";
    // The exit status is echoed after the validator's own output, so a mere warning also makes the
    // text differ from "0\n". The metainfo check below discards the messages and judges the status
    // alone.
    EXPECT_EQ(testsupport::runCommand("desktop-file-validate '" + entry + "' 2>&1; echo $?"), "0\n");
    EXPECT_EQ(testsupport::runCommand("appstreamcli validate --no-net '" + metainfo + "' >/dev/null 2>&1; echo $?"),
              "0\n");
    EXPECT_EQ(entryValue(entry, "Icon"), kAppId);
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256", "512x512"})
    {
        engine::Image icon;
        ASSERT_TRUE(icon.loadFile(prefix + "/share/icons/hicolor/" + size + "/apps/" + kAppId + ".png")) << size;
        EXPECT_EQ(std::to_string(icon.getWidth()) + "x" + std::to_string(icon.getHeight()), size);
    }
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/icons/hicolor/scalable/apps/" + kAppId + ".svg"));
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/quillon/bg.png")) << "the resources are installed";
}

TEST(InstalledGame, StartsFromTheMenuEntrysCommandInAnotherFolderAndShowsTheMainMenu)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display (the test command runs these under a virtual one)";
    std::string prefix = installedPrefix();
    std::string dir = fs::path(prefix).parent_path().string();
    fs::create_directories(dir + "/elsewhere");
    fs::create_directories(dir + "/home");
    std::string exec = entryValue(prefix + "/share/applications/" + kAppId + ".desktop", "Exec");
    // The value is pasted into the shell command below, and a bare name is what makes the shell
    // search the PATH.
    ASSERT_EQ(exec, "quillon");

    // As a fresh user starts it from the menu: found on the PATH, from their own folder, with
    // nothing pointing at the build (its resources are found from where the game is installed).
    std::string command = "cd '" + dir +
                          "/elsewhere' && env -u QUILLON_RESOURCES -u XDG_DATA_HOME -u XDG_CONFIG_HOME " + "HOME='" +
                          dir + "/home' PATH='" + prefix + "/bin':\"$PATH\" SDL_AUDIODRIVER=dummy " + exec +
                          " --window 768x1024 --seed 1 --fixed-step --frames 30 --screenshot '" + dir +
                          "/installed.png' 2> '" + dir + "/terminal.txt'";
    ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::runCommand("cat '" + dir + "/terminal.txt'");

    // With XDG_DATA_HOME unset, the log belongs under the home folder given to the game.
    std::string log = testsupport::runCommand("cat '" + dir + "/home/.local/share/quillon/quillon.log'");
    EXPECT_EQ(log.find("error: "), std::string::npos) << log;
    auto headless = testsupport::runScenario("wait 0.5\nscreenshot " + dir + "/headless.png\n", dir);
    ASSERT_EQ(headless.exitCode, 0) << headless.stderrText;
    engine::Image installed, expected;
    ASSERT_TRUE(installed.loadFile(dir + "/installed.png"));
    ASSERT_TRUE(expected.loadFile(dir + "/headless.png"));
    EXPECT_LT(testsupport::shrunkDifference(installed, expected), 4.0) << "the main menu, as the runner draws it";
}

} // namespace
