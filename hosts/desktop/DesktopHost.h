#pragma once

#include "engine/core/Geometry.h"
#include "hosts/desktop/DesktopLog.h"
#include "hosts/desktop/DesktopWindow.h"
#include "hosts/desktop/GrownUpsCorner.h"
#include "hosts/desktop/PaintingGallery.h"

#include <cstdint>
#include <memory>
#include <string>

union SDL_Event;

namespace engine
{
class GLRenderer;
}

namespace host
{

struct DesktopOptions
{
    std::string resourceDir;
    std::string writableDir; // empty: the per-user data folder
    int frameLimit = 0;      // stop after this many frames (0: run until the window closes)
    std::string screenshot;  // with frameLimit: write the last frame here as a PNG
    std::uint64_t seed = 0;  // 0: seed from the clock
    bool fixedStep = false;  // every frame is 1/60 s of game time, whatever the clock says
    int windowWidth = 0;     // both positive: open the window at this size
    int windowHeight = 0;
    std::string tracePath;   // non-empty: the trace, with the log lines, goes here
    bool verbose = false;    // log lines also on standard error
    bool fullscreen = false; // start in full screen
};

/// The game in a desktop window: mouse as one finger, touch screens, Escape and Backspace as the
/// back key, focus loss and regain as background and foreground; closing the window ends the game.
/// The picture keeps 3:4 in any window shape, centred with plain borders. Log lines go to a log
/// file in the writable folder (or the trace), not to the terminal unless asked. F1 opens the
/// grown-ups' corner; every painting the game saves is kept in its gallery. F11 and Alt+Enter
/// toggle full screen; the window's size and place are remembered for the next run.
class DesktopHost
{
public:
    DesktopHost();
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    bool start(const DesktopOptions& options);
    /// Where log lines went (the log file or the trace).
    const DesktopLog& getLog() const { return m_log; }
    /// Runs until the window closes or the frame limit is reached. Returns the exit code.
    int run();
    /// The grown-ups asked for a fresh start: the game's stored state is gone and the process
    /// should start again.
    bool wantsFreshStart() const { return m_freshStart; }

private:
    /// The size asked for, else the place the window had the last time.
    WindowPlace startingPlace() const;
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void pointer(int phase, engine::Vec2 drawablePixels);
    /// Drawable pixels (y down) to design points, through the letterbox.
    engine::Vec2 toView(engine::Vec2 drawablePixels) const;
    void resize();
    void contextReset();
    void drawFrame(float dt);
    void shutdown();
    void setUpCorner();
    void paintingWritten(const std::string& name);
    /// Background only when neither the game's window nor the corner's has the focus.
    void applyFocus();
    void forgetStoredState();

    DesktopOptions m_options;
    DesktopLog m_log;
    DesktopWindow m_window;
    std::unique_ptr<engine::GLRenderer> m_renderer;
    bool m_quit = false;
    bool m_mouseDown = false;
    long long m_activeFinger = -1; // the one touch-screen finger in use, or -1
    bool m_started = false;
    std::unique_ptr<PaintingGallery> m_gallery;
    std::unique_ptr<GrownUpsCorner> m_corner;
    std::string m_cornerSettingsPath;
    std::string m_placePath; // where the window's place is kept between runs
    bool m_gameFocused = true;
    bool m_cornerFocused = false;
    bool m_inBackground = false;
    bool m_freshStart = false;
};

} // namespace host
