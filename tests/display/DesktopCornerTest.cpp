/*
 * Tests the grown-ups' corner at two levels. The first tests call the gallery, the settings and
 * the pictures folder lookup directly on temporary folders. The later ones start the real game,
 * drive its windows with xdotool, and learn what happened from the trace, the files it wrote and
 * the raw audio output. Those steps depend on order: a click is followed by a wait for its trace
 * entry or by a pause, because the next click lands on whatever the window shows by then.
 */
#include "hosts/desktop/CornerSettings.h"
#include "hosts/desktop/GrownUpsCorner.h"
#include "hosts/desktop/PaintingGallery.h"
#include "hosts/desktop/PicturesFolder.h"
#include "tests/display/DesktopGame.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using testsupport::DesktopGame;
using testsupport::runCommand;
using testsupport::sceneIs;
using testsupport::sleepSeconds;

// A file that cannot be opened reads as an empty string, not as an error.
std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(PaintingGallery, ListsNewestFirstAndKeepsTwoOfOneMillisecond)
{
    fs::path dir = testsupport::makeTempDir("gallery");
    writeText(dir / "a.png", "first");
    writeText(dir / "b.png", "second");
    writeText(dir / "c.png", "third");
    host::PaintingGallery gallery((dir / "gallery").string());
    // The second argument is the time in milliseconds. As text 9000 would sort after 100000, so
    // these values tell numeric order from text order; the two equal times check that neither
    // painting replaces the other and that the one kept later is listed first.
    ASSERT_TRUE(gallery.keep((dir / "a.png").string(), 9'000));
    ASSERT_TRUE(gallery.keep((dir / "b.png").string(), 100'000));
    ASSERT_TRUE(gallery.keep((dir / "c.png").string(), 100'000));
    writeText(dir / "gallery" / "notes.txt", "not a painting");

    auto list = gallery.list();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(readBytes(list[0].path), "third");
    EXPECT_EQ(readBytes(list[1].path), "second");
    EXPECT_EQ(readBytes(list[2].path), "first") << "9 s sorts after 100 s only as a number";
    EXPECT_EQ(readBytes(dir / "c.png"), "third") << "the source stays as it was";

    // The same painting is exported twice into a folder that does not exist beforehand; the second
    // copy has to get another name.
    std::string saved = gallery.exportTo(list[0], (dir / "pictures").string());
    std::string again = gallery.exportTo(list[0], (dir / "pictures").string());
    EXPECT_EQ(readBytes(saved), "third");
    EXPECT_NE(saved, again) << "a second save never overwrites the first";
    EXPECT_TRUE(gallery.remove(list[1]));
    EXPECT_EQ(gallery.list().size(), 2u);
}

TEST(PaintingGallery, ACopyCutShortIsNeitherListedNorKept)
{
    fs::path dir = testsupport::makeTempDir("gallery-cut");
    fs::create_directories(dir / "gallery");
    // Left by a game killed while copying (its process is gone), and by an older build's copy.
    writeText(dir / "gallery" / "painting-000000000001000-0.png.tmp999999999", "half");
    // This copy is checked only for staying out of the list, whereas the one above must also be
    // gone from the disk. Its suffix, 999999999, is higher than any process id Linux gives out, so
    // no running process can own it.
    writeText(dir / "gallery" / "painting-000000000002000-0.png.part", "half");
    writeText(dir / "gallery" / "painting-000000000003000-0.png", "whole");

    host::PaintingGallery gallery((dir / "gallery").string());
    auto list = gallery.list();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(readBytes(list[0].path), "whole");
    EXPECT_FALSE(fs::exists(dir / "gallery" / "painting-000000000001000-0.png.tmp999999999"));
}

TEST(CornerSettings, UsageHitsAreOffUntilAGrownUpTurnsThemOnAndAreKept)
{
    fs::path dir = testsupport::makeTempDir("corner-settings");
    std::string path = (dir / "corner.txt").string();
    EXPECT_FALSE(host::CornerSettings::load(path).usageHits) << "off on a first start";
    // A settings file with no usage-hits line must load with the switch off.
    writeText(dir / "corner.txt", "music 0.5\neffects 1\n");
    EXPECT_FALSE(host::CornerSettings::load(path).usageHits) << "off for settings kept before the switch existed";
    host::CornerSettings settings;
    settings.usageHits = true;
    ASSERT_TRUE(settings.save(path));
    EXPECT_TRUE(host::CornerSettings::load(path).usageHits);
    writeText(dir / "corner.txt", "usage-hits 2\n");
    EXPECT_FALSE(host::CornerSettings::load(path).usageHits) << "only a plain 1 turns them on";
}

TEST(PicturesFolder, ComesFromTheUserDirsFile)
{
    struct Case
    {
        const char* text;
        const char* folder;
    };
    // $HOME is replaced by the home folder passed in, so "$HOME/Bilder" becomes /home/p/Bilder,
    // while an absolute path is taken as it is. The second text checks that comment lines and
    // other folders' entries are passed over.
    for (const Case& c :
         std::vector<Case>{{"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/p/Bilder"},
                           {"# x\nXDG_MUSIC_DIR=\"$HOME/M\"\nXDG_PICTURES_DIR=\"/srv/pics\"\n", "/srv/pics"},
                           {"XDG_PICTURES_DIR=\"relative\"\n", ""},
                           {"", ""}})
        EXPECT_EQ(host::picturesFolderFromUserDirs(c.text, "/home/p"), c.folder) << c.text;
}

/// Raw float stereo frames at 48 kHz, as SDL's disk driver wrote them.
std::vector<float> readRaw(const fs::path& path)
{
    std::string bytes = readBytes(path);
    // The division drops a last sample that was only partly written. The bytes are then copied,
    // since a string's buffer need not be aligned for floats.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// Root mean square of samples[first, last). The indexes count single samples of both channels, so
// one second is 96000 of them. The end is clamped to the data, and an empty range gives 0.
float rms(const std::vector<float>& samples, std::size_t first, std::size_t last)
{
    last = std::min(last, samples.size());
    double sum = 0;
    for (std::size_t i = first; i < last; ++i)
        sum += samples[i] * samples[i];
    return last > first ? static_cast<float>(std::sqrt(sum / static_cast<double>(last - first))) : 0.0f;
}

/// Samples written so far to the audio file.
std::size_t samplesWritten(const fs::path& path)
{
    std::error_code error;
    // With an error code, a file that does not exist yet counts as 0 samples instead of throwing.
    auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<std::size_t>(size / sizeof(float));
}

/// The built resources, with the music made a steady tone so its level is known.
std::string resourcesWithToneMusic(const fs::path& dir)
{
    fs::path folder = dir / "resources";
    fs::create_directories(folder);
    // The other resources are linked, not copied. The music must be left out here, or ffmpeg would
    // write through the link into the real resource folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(testsupport::resourceDir()))
        if (entry.path().filename() != "baground.mp3")
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    std::string encode = "ffmpeg -nostdin -v error -y -f lavfi -i \"aevalsrc=0.5*sin(2*PI*480*t):s=48000:d=4\" "
                         "-c:a libmp3lame \"" +
                         (folder / "baground.mp3").string() + "\"";
    // An empty path tells the caller that the encoding failed.
    return std::system(encode.c_str()) == 0 ? folder.string() : "";
}

// Counts the trace's file events for the painting, so the nth tick can be told from the one before
// it although they write the same file name.
int filesSaved(const testsupport::TraceReader& trace)
{
    int n = 0;
    for (const auto& event : trace.ofType("file"))
        n += event.value("name", "") == "Save_Temp.png";
    return n;
}

// True if some log text contains part; a fragment is enough.
bool logged(const testsupport::TraceReader& trace, const std::string& part)
{
    for (const std::string& text : trace.logTexts())
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

/// The corner's own window (it is 480 x 720, y down).
std::string cornerWindow()
{
    // Looks up to 50 times with 0.1 s between, so a window that is slow to appear gets at least
    // five seconds. An empty result means none was found.
    for (int i = 0; i < 50; ++i)
    {
        std::string found = runCommand("xdotool search --onlyvisible --name \"grown-ups' corner\" 2>/dev/null");
        if (!found.empty())
        {
            sleepSeconds(0.5); // drawn and taking the pointer
            return found.substr(0, found.find('\n'));
        }
        sleepSeconds(0.1);
    }
    return "";
}

// Moves and acts in one xdotool command, with x and y measured from the window's own top left
// corner. A "mousedown 1" stays in force until a later call sends "mouseup 1".
void pointer(const std::string& window, int x, int y, const std::string& action)
{
    runCommand("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " " +
               action);
}

// Through the windows as a parent would: three ticks of the painted cast, then the corner opened
// with F1 and the padlock held, the newest painting saved to the pictures folder, and the music
// slider set to half, with the sound card's output measured before and after.
TEST(DesktopCorner, KeepsEachPaintingNewestFirstAndItsSliderHalvesTheMusic)
{
    if (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "needs a display and xdotool (the test command runs these under a virtual display)";
    fs::path dir = testsupport::makeTempDir("corner");
    DesktopGame::Options options;
    options.width = 480;
    options.height = 640;
    options.resources = resourcesWithToneMusic(dir);
    ASSERT_FALSE(options.resources.empty());
    fs::create_directories(dir / "config");
    // With XDG_CONFIG_HOME pointing at this folder, the game reads its pictures folder from here,
    // and the saved painting lands in the temporary folder instead of the user's own.
    writeText(dir / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"" + (dir / "pictures").string() + "\"\n");
    fs::path audio = dir / "output.raw";
    // These are applied after the driver DesktopGame sets by default, so "disk" replaces "dummy"
    // and the sound output goes into a file that can be measured.
    options.env = {{"SDL_AUDIODRIVER", "disk"},
                   {"SDL_DISKAUDIOFILE", audio.string()},
                   {"XDG_CONFIG_HOME", (dir / "config").string()}};
    DesktopGame game(dir.string(), options);
    ASSERT_TRUE(game.hasWindow()) << "no window appeared";

    // To the cast scene: play, the fourth card, then next in phase 4's settings panel.
    ASSERT_TRUE(game.clickUntil(402, 292, [](const auto& t) { return sceneIs(t, "InjurySelection"); }));
    sleepSeconds(3);
    game.click(555, 298);
    ASSERT_TRUE(game.waitFor([](const auto& t) { return sceneIs(t, "CharacterPhase4"); }));
    sleepSeconds(2.5);
    game.click(660, 787);
    sleepSeconds(1.2);
    game.click(660, 239);
    ASSERT_TRUE(game.waitFor([](const auto& t) { return sceneIs(t, "CharacterPhase5"); }));
    sleepSeconds(2.5);
    for (int n = 1; n <= 3; ++n)
    {
        game.click(375, 781); // the cast opens the colouring view
        sleepSeconds(1.8);
        game.click(384, 110); // the tick
        // Waiting for exactly n saves keeps the ticks apart: the next click on the cast comes only
        // after this painting has been written.
        ASSERT_TRUE(game.waitFor([n](const auto& t) { return filesSaved(t) == n; })) << "tick " << n;
        sleepSeconds(1.8);
    }
    host::PaintingGallery gallery((dir / "w" / "gallery").string());
    ASSERT_EQ(gallery.list().size(), 3u);

    runCommand("xdotool key --window " + game.window() + " F1");
    std::string corner = cornerWindow();
    ASSERT_FALSE(corner.empty()) << "F1 opened no corner";
    pointer(corner, 240, 330, "mousedown 1"); // the padlock held a second only
    sleepSeconds(1);
    pointer(corner, 240, 330, "mouseup 1");
    // Waits a full hold time after the release, so a hold that went on counting with the button up
    // would open the corner and fail the check below.
    sleepSeconds(host::GrownUpsCorner::HoldSeconds);
    ASSERT_TRUE(logged(game.trace(), "let go too soon"));
    EXPECT_FALSE(logged(game.trace(), "corner is open")) << "a short press opens nothing";
    pointer(corner, 240, 330, "mousedown 1");
    sleepSeconds(host::GrownUpsCorner::HoldSeconds + 0.4);
    pointer(corner, 240, 330, "mouseup 1");
    ASSERT_TRUE(game.waitFor([](const auto& t) { return logged(t, "corner is open"); }));

    // The first row is the newest: the game's own file as it stands after the third tick.
    pointer(corner, 240, 382, "click 1");
    ASSERT_TRUE(game.waitFor([](const auto& t) { return logged(t, "Saved: "); }));
    std::vector<fs::path> saved;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / "pictures"))
        saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    // The ticks overwrite Save_Temp.png, so its content now is the third painting; equal bytes
    // show that the first row was the newest one.
    EXPECT_EQ(readBytes(saved[0]), readBytes(dir / "w" / "Save_Temp.png"));

    // Both positions are read while the game runs: one before the click, the other after the log
    // confirms the new level. The samples between them, where the volume changes, are left out of
    // both measurements.
    std::size_t before = samplesWritten(audio);
    pointer(corner, 295, 92, "click 1"); // the middle of the music slider
    ASSERT_TRUE(game.waitFor([](const auto& t) { return logged(t, "sets music to 0.50"); }));
    std::size_t after = samplesWritten(audio);
    sleepSeconds(1.5);
    // The game is closed before its audio file is read, so the file no longer grows.
    ASSERT_EQ(game.close(), 0);

    const std::size_t second = 2 * 48000;
    std::vector<float> samples = readRaw(audio);
    ASSERT_GT(before, second);
    // Measures from 1 s to 0.2 s before the click, then from 0.5 s to 1.5 s after the change. A
    // sine of amplitude 0.5 has an rms of 0.5 / sqrt(2), about 0.354, and the ratio of the two
    // levels should be the slider's 0.5.
    float full = rms(samples, before - second, before - second / 5);
    float half = rms(samples, after + second / 2, after + second + second / 2);
    EXPECT_NEAR(full, 0.354f, 0.03f) << "the tone at full volume";
    EXPECT_NEAR(half / full, 0.5f, 0.03f) << "the slider at half halves it";
    EXPECT_NE(readBytes(dir / "w" / "corner.txt").find("music 0.5"), std::string::npos) << "kept for next time";
}

// The padlock pressed, then the game's window given the focus (a child clicking back to the game,
// or any other window taking it): the button is still down, but it is no longer a grown-up's hold.
TEST(DesktopCorner, TheHoldEndsWhenTheCornerLosesTheFocus)
{
    if (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "needs a display and xdotool (the test command runs these under a virtual display)";
    fs::path dir = testsupport::makeTempDir("corner-focus");
    DesktopGame::Options options;
    options.width = 480;
    options.height = 640;
    DesktopGame game(dir.string(), options);
    ASSERT_TRUE(game.hasWindow()) << "no window appeared";
    // F1 is sent only once the first scene has been traced, when the game is running and not just
    // showing a window.
    ASSERT_TRUE(game.waitFor([](const auto& t) { return sceneIs(t, "HelloWorld"); }));
    runCommand("xdotool key --window " + game.window() + " F1");
    std::string corner = cornerWindow();
    ASSERT_FALSE(corner.empty()) << "F1 opened no corner";
    pointer(corner, 240, 330, "mousedown 1");
    sleepSeconds(0.3);
    // With --sync, xdotool returns after the focus has moved, so the wait that follows is spent
    // wholly without it.
    runCommand("xdotool windowfocus --sync " + game.window());
    // The button stays down for longer than a full hold, so only the lost focus can keep the
    // corner shut.
    sleepSeconds(host::GrownUpsCorner::HoldSeconds + 0.5);
    pointer(corner, 240, 330, "mouseup 1");
    sleepSeconds(0.5);
    EXPECT_TRUE(logged(game.trace(), "let go too soon"));
    EXPECT_FALSE(logged(game.trace(), "corner is open")) << "the gate stays shut";
    EXPECT_EQ(game.close(), 0);
}

} // namespace
