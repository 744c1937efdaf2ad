#include "engine/resources/Image.h"
#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using namespace std::chrono_literals;

struct Box
{
    int left = 0, top = 0, width = 0, height = 0;
};

/// The part of the picture that is not the plain black border.
Box shownArea(const engine::Image& image)
{
    int left = image.getWidth(), right = -1, top = image.getHeight(), bottom = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if ((image.pixelAt(x, y) & 0xffffff00u) != 0)
            {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return {left, top, right - left + 1, bottom - top + 1};
}

std::string run(const std::string& command)
{
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

/// The desktop game in a window of a given size, driven through the X server with xdotool as a
/// person would with the mouse; its trace is read while it runs.
class DesktopGame
{
public:
    DesktopGame(const std::string& dir, int width, int height) : m_dir(dir), m_width(width), m_height(height)
    {
        m_pid = fork();
        if (m_pid == 0)
        {
            std::string size = std::to_string(width) + "x" + std::to_string(height);
            std::string resources = testsupport::resourceDir(), writable = dir + "/w", trace = dir + "/trace.jsonl",
                        shot = dir + "/window.png";
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(QUILLON_DESKTOP_EXE, "quillon", "--resources", resources.c_str(), "--writable", writable.c_str(),
                  "--seed", "1", "--window", size.c_str(), "--trace", trace.c_str(), "--screenshot", shot.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // The window's id, once it is on the screen.
        for (int i = 0; i < 100 && m_window.empty(); ++i)
        {
            std::string found = run("xdotool search --onlyvisible --pid " + std::to_string(m_pid) + " 2>/dev/null");
            m_window = found.substr(0, found.find('\n'));
            if (m_window.empty())
                std::this_thread::sleep_for(100ms);
        }
    }
    ~DesktopGame() { close(); }

    bool hasWindow() const { return !m_window.empty(); }

    /// Where a design point is in the window, given the letterbox the window should show.
    void click(float x, float y) const
    {
        Box box = expectedBox();
        float px = static_cast<float>(box.left) + x / 768.0f * static_cast<float>(box.width);
        float py = static_cast<float>(box.top) + (1 - y / 1024.0f) * static_cast<float>(box.height);
        run("xdotool mousemove --window " + m_window + " " + std::to_string(std::lround(px)) + " " +
            std::to_string(std::lround(py)) + " click 1");
    }

    /// Clicks at a design point every half second until `done` holds for the trace.
    template <typename Done> bool clickUntil(float x, float y, Done done) const
    {
        for (int i = 0; i < 40; ++i)
        {
            click(x, y);
            std::this_thread::sleep_for(500ms);
            if (done(trace()))
                return true;
        }
        return false;
    }

    testsupport::TraceReader trace() const { return testsupport::TraceReader::fromFile(m_dir + "/trace.jsonl"); }

    /// The largest centred 3:4 rectangle of the window.
    Box expectedBox() const
    {
        int w = m_width, h = m_height;
        if (w * 4 > h * 3)
            w = static_cast<int>(std::lround(h * 0.75));
        else
            h = static_cast<int>(std::lround(w / 0.75));
        return {(m_width - w) / 2, (m_height - h) / 2, w, h};
    }

    /// Ends the game the way the desktop closes it, and waits for it to write its last frame.
    int close()
    {
        if (m_pid <= 0)
            return m_status;
        kill(m_pid, SIGTERM); // SDL turns it into a quit request
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_status;
    }

private:
    std::string m_dir;
    int m_width, m_height;
    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_window;
};

bool sceneIs(const testsupport::TraceReader& trace, const std::string& name)
{
    auto scenes = trace.ofType("scene");
    return !scenes.empty() && scenes.back().value("to", "") == name;
}

/// The injury selection logs where each touch ended, in design points.
std::vector<std::pair<float, float>> touchEnds(const testsupport::TraceReader& trace)
{
    std::vector<std::pair<float, float>> out;
    for (const std::string& text : trace.logTexts())
    {
        float x = 0, y = 0;
        char rest = 0;
        if (std::sscanf(text.c_str(), "%f %f%c", &x, &y, &rest) == 2)
            out.emplace_back(x, y);
    }
    return out;
}

TEST(DesktopLetterbox, AnyWindowShapeShowsTheGameAt3By4AndClicksLandOnTheirDesignPoints)
{
    if (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "needs a display and xdotool (the test command runs these under a virtual display)";
    for (auto [width, height] : std::vector<std::pair<int, int>>{{1000, 500}, {400, 900}, {768, 1024}})
    {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::string dir = testsupport::makeTempDir("letterbox");
        DesktopGame game(dir, width, height);
        ASSERT_TRUE(game.hasWindow()) << "no window appeared";
        // Play, on the main menu; then a point on the floor of the injury selection.
        ASSERT_TRUE(game.clickUntil(402, 292, [](const auto& t) { return sceneIs(t, "InjurySelection"); }));
        ASSERT_TRUE(game.clickUntil(100, 120, [](const auto& t) { return !touchEnds(t).empty(); }));
        auto [x, y] = touchEnds(game.trace()).front();
        // A window pixel is up to 2 design points at these sizes; the click is rounded to one.
        EXPECT_NEAR(x, 100, 2.5);
        EXPECT_NEAR(y, 120, 2.5);
        ASSERT_EQ(game.close(), 0);

        engine::Image shot;
        ASSERT_TRUE(shot.loadFile(dir + "/window.png"));
        ASSERT_EQ(shot.getWidth(), width);
        ASSERT_EQ(shot.getHeight(), height);
        Box shown = shownArea(shot), expected = game.expectedBox();
        EXPECT_NEAR(shown.width, expected.width, 1);
        EXPECT_NEAR(shown.height, expected.height, 1);
        EXPECT_NEAR(shown.left, expected.left, 1);
        EXPECT_NEAR(shown.top, expected.top, 1);
        EXPECT_TRUE(game.trace().isValid());
    }
}

TEST(DesktopLetterbox, WindowsTooSmallOrTooFlatToPlayInAreMadeLarger)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display (the test command runs these under a virtual one)";
    std::string dir = testsupport::makeTempDir("small-window");
    for (const char* size : {"1x1", "2000x60"})
    {
        SCOPED_TRACE(size);
        std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QUILLON_DESKTOP_EXE + "' --resources '" +
                              testsupport::resourceDir() + "' --writable '" + dir + "/w' --window " + size +
                              " --fixed-step --frames 2 --screenshot '" + dir + "/window.png'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        engine::Image shot;
        ASSERT_TRUE(shot.loadFile(dir + "/window.png"));
        EXPECT_GE(shot.getWidth(), 240);
        EXPECT_GE(shot.getHeight(), 320);
    }
}

} // namespace
