/*
 * Runs the desktop game as a child process and lets tests act on it from outside. The constructor
 * forks, starts the executable and looks for its window; clicks and keys then go to that window
 * through xdotool, while trace reads the file the game is writing, which is how waitFor and
 * clickUntil see progress. Closing asks the game to quit and collects its exit status.
 */
#include "tests/display/DesktopGame.h"

#include "tests/support/Paths.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport
{

std::string runCommand(const std::string& command)
{
    std::string out;
    // If the pipe cannot be opened the result is empty, the same as for a command that prints
    // nothing.
    if (std::FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

void sleepSeconds(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

DesktopGame::DesktopGame(const std::string& dir, const Options& options)
    : m_dir(dir), m_width(options.width), m_height(options.height)
{
    m_pid = fork();
    if (m_pid == 0)
    {
        std::string size = std::to_string(m_width) + "x" + std::to_string(m_height);
        std::string resources = options.resources.empty() ? resourceDir() : options.resources;
        std::string writable = dir + "/w", trace = dir + "/trace.jsonl", shot = dir + "/window.png";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Applied after the default driver, so a test can replace it through options.env.
        for (const auto& [name, value] : options.env)
            setenv(name.c_str(), value.c_str(), 1);
        std::vector<std::string> arguments = {
            "quillon",  "--resources", resources, "--writable", writable,       "--seed", "1",
            "--window", size,          "--trace", trace,        "--screenshot", shot};
        arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
        std::vector<char*> argv;
        // The pointers refer into the strings of arguments, which must not change or go away
        // before execv.
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(QUILLON_DESKTOP_EXE, argv.data());
        // Reached only if execv fails. Ending with _exit keeps the child from running the test
        // program's own exit handlers.
        _exit(127);
    }
    // The window's id, once it is on the screen.
    for (int i = 0; i < 100 && m_window.empty(); ++i)
    {
        std::string found = runCommand("xdotool search --onlyvisible --pid " + std::to_string(m_pid) + " 2>/dev/null");
        m_window = found.substr(0, found.find('\n'));
        if (m_window.empty())
            sleepSeconds(0.1);
    }
}

DesktopGame::~DesktopGame()
{
    close();
}

void DesktopGame::click(float x, float y) const
{
    // Scene coordinates are 768 x 1024 with y up, window pixels have y down. In a 480 x 640 window
    // the box fills it, so (384, 110) becomes x = 240 and y = (1 - 110/1024) * 640 = 571.
    Box box = expectedBox();
    float px = static_cast<float>(box.left) + x / 768.0f * static_cast<float>(box.width);
    float py = static_cast<float>(box.top) + (1 - y / 1024.0f) * static_cast<float>(box.height);
    runCommand("xdotool mousemove --window " + m_window + " " + std::to_string(std::lround(px)) + " " +
               std::to_string(std::lround(py)) + " click 1");
}

bool DesktopGame::clickUntil(float x, float y, const std::function<bool(const TraceReader&)>& done) const
{
    // Clicks again on each try, up to 40 times half a second apart, so the target must bear
    // repeated clicks.
    for (int i = 0; i < 40; ++i)
    {
        click(x, y);
        sleepSeconds(0.5);
        if (done(trace()))
            return true;
    }
    return false;
}

bool DesktopGame::waitFor(const std::function<bool(const TraceReader&)>& done, double seconds) const
{
    for (double waited = 0; waited < seconds; waited += 0.1)
    {
        if (done(trace()))
            return true;
        sleepSeconds(0.1);
    }
    // One last look, for an event that came during the final sleep.
    return done(trace());
}

TraceReader DesktopGame::trace() const
{
    return TraceReader::fromFile(m_dir + "/trace.jsonl");
}

DesktopGame::Box DesktopGame::expectedBox() const
{
    int w = m_width, h = m_height;
    // Fits the largest 3:4 box and centres it. A 600 x 1000 window is too tall, so the box is 600
    // x 800 with its top at 100.
    if (w * 4 > h * 3)
        w = static_cast<int>(std::lround(h * 0.75));
    else
        h = static_cast<int>(std::lround(w / 0.75));
    return {(m_width - w) / 2, (m_height - h) / 2, w, h};
}

void DesktopGame::key(const std::string& keys) const
{
    runCommand("xdotool key --window " + m_window + " " + keys);
}

int DesktopGame::close()
{
    // A second call, such as the destructor's after a test has closed the game, returns the stored
    // status. The check also matters because kill with -1 would signal every process the user may
    // signal.
    if (m_pid <= 0)
        return m_status;
    kill(m_pid, SIGTERM); // SDL turns it into a quit request
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    // A game ended by a signal instead of a normal exit reports -1.
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return m_status;
}

bool sceneIs(const TraceReader& trace, const std::string& name)
{
    // Looks at the latest scene change, so a scene already left does not count.
    auto scenes = trace.ofType("scene");
    return !scenes.empty() && scenes.back().value("to", "") == name;
}

} // namespace testsupport
