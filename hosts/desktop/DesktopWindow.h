#pragma once

#include "engine/core/Geometry.h"
#include "hosts/desktop/WindowPlace.h"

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

    /// Opens the window hidden (of the place's size when it has one, else the largest 3:4 that
    /// fits the screen; at its position when that is on a screen now, else centred) and makes its
    /// context current. Logs and returns false on failure.
    bool open(const std::string& title, const WindowPlace& place = {});
    /// Shows the window, once its icon and full screen are set, so that it appears as it is.
    void show();
    /// Sets the icon that the desktop shows for the window, from a PNG; logs when it cannot.
    void setIcon(const std::string& pngPath);
    /// Full screen (the desktop's own resolution) or back to the window as it was.
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    /// Where the window is and how large, as a window (in full screen: as it was before).
    WindowPlace getPlace() const;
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
    /// Whether the back buffer's age can ever be told; if not, every frame is drawn whole.
    bool knowsBackBuffer() const { return m_bufferAge != BufferAge::Unknown; }
    /// Size of the drawable area in pixels (differs from the window size on high-density screens).
    engine::Size getDrawableSize() const;
    /// Window coordinates (as mouse events give them) to drawable pixels.
    engine::Vec2 windowToDrawable(float x, float y) const;
    unsigned getWindowId() const;

private:
    SDL_Window* m_window = nullptr;
    WindowPlace m_windowed; // the place before full screen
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
