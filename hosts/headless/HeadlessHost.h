#pragma once

#include "engine/core/Geometry.h"
#include "engine/input/TouchDispatcher.h"
#include "hosts/headless/EglContext.h"
#include "hosts/headless/FrameHashes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine
{
class GLRenderer;
}

namespace host
{

struct HeadlessOptions
{
    std::string resourceDir;
    std::string writableDir;
    std::uint64_t seed = 1;
    std::string analyticsEndpoint; // empty: the build's setting
    std::string analyticsProperty;
    /// Off: no picture or sound is decoded ahead in the background; each is decoded when first used.
    /// What the game does and draws is the same either way (tests compare the two).
    bool preload = true;
    /// The frame's pixels. The game's 768 x 1024 box sits centred in it, as large as fits, and
    /// the scene is drawn to its edges; script points stay design points.
    int windowWidth = 768;
    int windowHeight = 1024;
    /// Draws every frame, as a window host does, instead of only for screenshots.
    bool drawEveryFrame = false;
    /// Draws every frame whole instead of only what changed (the pictures are the same).
    bool fullRedraw = false;
    /// Where to write a hash of the picture after every frame (drawing every frame), if anywhere.
    std::string frameHashes;
};

/// The game with no window and no sound card: an EGL context without a display, a recording
/// audio device, and a fixed 1/60 s step that never sleeps. It draws only when a screenshot is
/// asked for. Input points are design points (x right, y up).
class HeadlessHost
{
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    HeadlessHost();
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    /// Sets up the engine and launches the game. False (with a log line) when no GL context exists.
    bool start(const HeadlessOptions& options);
    /// Runs `count` frames of 1/60 s.
    void runFrames(int count);
    /// Draws every frame instead of only screenshots (benchmarks; the game runs exactly the same
    /// frames either way, drawing changes no game state).
    void setDrawEveryFrame(bool draw) { m_drawEveryFrame = draw; }
    /// Called on the drawing thread around every frame run, before input and updates and after
    /// drawing (benchmarks time frames with them). Either may be empty.
    void setFrameHooks(std::function<void()> before, std::function<void()> after);
    void touch(engine::TouchPhase phase, engine::Vec2 designPoint);
    void backKey();
    /// Touches and back keys sent so far (a frame that delivers input starts after a change).
    std::uint64_t getInputCount() const { return m_inputCount; }
    void enterBackground();
    void enterForeground();
    /// Texture memory of the frame every picture is drawn into. It stands in for a window's own
    /// surface, which a window host draws to instead (the window system's, no texture of the game).
    std::size_t getWindowSurfaceBytes() const;
    /// Draws the current frame and writes it as a PNG.
    bool screenshot(const std::string& path);
    /// Writes the running scene's node tree as JSON.
    bool dump(const std::string& path);
    /// Ends the game and releases everything; also done by the destructor.
    void shutdown();

    bool isEnded() const;

private:
    EglContext m_context;
    std::unique_ptr<engine::GLRenderer> m_renderer;
    std::function<void()> m_beforeFrame;
    std::function<void()> m_afterFrame;
    FrameHashes m_frameHashes;
    bool m_drawEveryFrame = false;
    std::uint64_t m_inputCount = 0;
    bool m_started = false;
};

} // namespace host
