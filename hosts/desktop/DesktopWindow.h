#pragma once

#include "engine/core/Geometry.h"

#include <string>

struct SDL_Window;

namespace host
{

/// The game's window: portrait at 3:4, as large as fits the screen (or of a size asked for),
/// resizable down to a sensible minimum, with an OpenGL ES 2 context.
class DesktopWindow
{
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// The smallest window: the game stays readable and its buttons touchable.
    static constexpr int MinimumWidth = 240;
    static constexpr int MinimumHeight = 320;

    /// Opens the window (of `width` x `height` when both are positive, else the largest 3:4 that
    /// fits the screen) and makes its context current. Logs and returns false on failure.
    bool open(const std::string& title, int width = 0, int height = 0);
    /// Throws the GL context away and makes a new one current (after the driver reset it).
    bool replaceContext();
    /// True once the driver has reset the GPU and the context is lost (where the driver tells).
    bool wasContextReset() const;
    void close();
    /// Makes the game's context current again (after another window was made or drawn).
    void makeCurrent();
    void swap();
    /// How many swaps ago the back buffer was drawn (see GLRenderer::setBackBufferAge): as the
    /// swap chain reports it, 1 when swaps preserve it, 0 when nobody can tell.
    int getBackBufferAge() const;
    /// Size of the drawable area in pixels (differs from the window size on high-density screens).
    engine::Size getDrawableSize() const;
    /// Window coordinates (as mouse events give them) to drawable pixels.
    engine::Vec2 windowToDrawable(float x, float y) const;
    unsigned getWindowId() const;

private:
    SDL_Window* m_window = nullptr;
    bool createContext();
    void learnBufferAge();

    using ResetStatus = unsigned (*)();
    enum class BufferAge
    {
        Unknown,
        Reported,
        Preserved
    };
    BufferAge m_bufferAge = BufferAge::Unknown;
    void* m_context = nullptr;
    ResetStatus m_resetStatus = nullptr; // the robustness extension's status query, where there is one
};

} // namespace host
