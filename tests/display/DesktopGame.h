#pragma once

#include "tests/support/TraceReader.h"

#include <functional>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport
{

/// Runs `command` through the shell and returns what it printed.
std::string runCommand(const std::string& command);

/// Sleeps for `seconds` of real time.
void sleepSeconds(double seconds);

/// The desktop game in a window of a given size, driven through the X server with xdotool as a
/// person would with the mouse and keyboard; its trace is read while it runs.
class DesktopGame
{
public:
    struct Options
    {
        int width = 768;
        int height = 1024;
        std::string resources;                  // empty: the built resources
        std::map<std::string, std::string> env; // more environment (SDL_AUDIODRIVER is "dummy" unless set)
        std::vector<std::string> arguments;     // more options for the game
    };

    DesktopGame(const std::string& dir, const Options& options);
    ~DesktopGame();
    DesktopGame(const DesktopGame&) = delete;
    DesktopGame& operator=(const DesktopGame&) = delete;

    bool hasWindow() const { return !m_window.empty(); }
    const std::string& window() const { return m_window; }

    /// Clicks at a design point of the game, through the letterbox the window should show.
    void click(float x, float y) const;
    /// Clicks at a design point every half second until `done` holds for the trace.
    bool clickUntil(float x, float y, const std::function<bool(const TraceReader&)>& done) const;
    /// Waits up to `seconds` for `done` to hold for the trace.
    bool waitFor(const std::function<bool(const TraceReader&)>& done, double seconds = 10) const;
    TraceReader trace() const;

    struct Box
    {
        int left = 0, top = 0, width = 0, height = 0;
    };
    /// The largest centred 3:4 rectangle of the window.
    Box expectedBox() const;

    /// Presses keys in the game's window ("F11", "alt+Return"), as xdotool names them.
    void key(const std::string& keys) const;
    /// Ends the game the way the desktop closes it, and waits for it to write its last frame.
    int close();

private:
    std::string m_dir;
    int m_width, m_height;
    pid_t m_pid = -1;
    int m_status = -1;
    std::string m_window;
};

bool sceneIs(const TraceReader& trace, const std::string& name);

} // namespace testsupport
