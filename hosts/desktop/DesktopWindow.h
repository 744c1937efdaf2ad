#pragma once

#include "engine/core/Geometry.h"

#include <string>

struct SDL_Window;

namespace host
{

/// The game's window: portrait at 3:4, as large as fits the screen, resizable, with an
/// OpenGL ES 2 context.
class DesktopWindow
{
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Opens the window and makes its context current. Logs and returns false on failure.
    bool open(const std::string& title);
    void close();
    void swap();
    /// Size of the drawable area in pixels (differs from the window size on high-density screens).
    engine::Size getDrawableSize() const;
    /// Window coordinates (as mouse events give them) to drawable pixels.
    engine::Vec2 windowToDrawable(float x, float y) const;
    unsigned getWindowId() const;

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace host
