#include "hosts/desktop/DesktopWindow.h"

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "hosts/desktop/SdlPictures.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace host
{

namespace
{

/// 3:4 portrait, at most the design size, at most 90 % of the usable screen height.
void pickWindowSize(int& width, int& height)
{
    SDL_Rect usable{0, 0, 768, 1024};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        usable = SDL_Rect{0, 0, 768, 1024};
    // A usable height of 1040 gives 936 and a width of 702; 1200 gives 1080, which is cut to 1024
    // by 768. The floor of 320 gives 240, the same as the window's minimum size.
    height = std::max(320, std::min(1024, usable.h * 9 / 10));
    width = height * 3 / 4;
}

/// True when a window of this size fits on one of the screens there are now.
bool fitsAScreen(int width, int height)
{
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
    {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && width <= bounds.w && height <= bounds.h)
            return true;
    }
    return false;
}

/// True when the middle of the rectangle is on one of the screens there are now (a remembered
/// place may be on a screen that has since gone).
bool isOnAScreen(int x, int y, int width, int height)
{
    SDL_Point middle{x + width / 2, y + height / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
    {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds))
            return true;
    }
    return false;
}

} // namespace

DesktopWindow::~DesktopWindow()
{
    close();
}

bool DesktopWindow::open(const std::string& title, const WindowPlace& place)
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1"); // GL ES through EGL, as on phones
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    int width = place.width, height = place.height;
    // A size remembered from a larger screen than any there is now is no use; one asked for is kept.
    if (!place.hasSize() || (place.positioned && !fitsAScreen(width, height)))
        pickWindowSize(width, height);
    width = std::max(width, MinimumWidth);
    height = std::max(height, MinimumHeight);
    bool placed = place.positioned && isOnAScreen(place.x, place.y, width, height);
    int x = placed ? place.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    int y = placed ? place.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    m_window =
        SDL_CreateWindow(title.c_str(), x, y, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!m_window)
    {
        engine::logError("Cannot open a window: %s", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, MinimumWidth, MinimumHeight);
    if (!createContext())
    {
        close();
        return false;
    }
    return true;
}

void DesktopWindow::show()
{
    if (m_window)
        SDL_ShowWindow(m_window);
}

void DesktopWindow::setIcon(const std::string& pngPath)
{
    // Only a game run on resources outside an install or a build tree has no icon beside them.
    engine::Image image;
    if (!m_window || !engine::FileUtils::getInstance().isFileExist(pngPath))
    {
        engine::log("The window has no icon: there is none at %s", pngPath.c_str());
        return;
    }
    if (!image.loadFile(pngPath))
        return; // the image has logged why
    SDL_Surface* surface = surfaceOver(image);
    if (!surface)
        return;
    SDL_SetWindowIcon(m_window, surface); // SDL keeps a copy
    SDL_FreeSurface(surface);
}

void DesktopWindow::setFullscreen(bool fullscreen)
{
    if (!m_window || fullscreen == isFullscreen())
        return;
    if (fullscreen)
        m_windowed = getPlace();
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    {
        engine::logError("Cannot %s full screen: %s", fullscreen ? "go to" : "leave", SDL_GetError());
        return;
    }
    engine::log(fullscreen ? "The window is in full screen" : "The window leaves full screen");
    // Back as it was: not every window manager (nor none at all) gives the old size back.
    if (!fullscreen && m_windowed.hasSize())
    {
        SDL_SetWindowSize(m_window, m_windowed.width, m_windowed.height);
        SDL_SetWindowPosition(m_window, m_windowed.x, m_windowed.y);
    }
}

bool DesktopWindow::isFullscreen() const
{
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

WindowPlace DesktopWindow::getPlace() const
{
    if (!m_window)
        return {};
    if (isFullscreen())
        return m_windowed;
    WindowPlace place;
    SDL_GetWindowPosition(m_window, &place.x, &place.y);
    SDL_GetWindowSize(m_window, &place.width, &place.height);
    place.positioned = true;
    return place;
}

bool DesktopWindow::createContext()
{
    // Ask to hear of a GPU reset (the context is then lost, and says so); a driver that cannot
    // tell gives an ordinary context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context)
    {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
        m_context = SDL_GL_CreateContext(m_window);
    }
    if (!m_context)
    {
        engine::logError("Cannot create an OpenGL ES 2 context: %s", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    SDL_GL_SetSwapInterval(1);
    learnBufferAge();
    m_resetStatus = nullptr;
    if (SDL_GL_ExtensionSupported("GL_KHR_robustness"))
        m_resetStatus = reinterpret_cast<ResetStatus>(SDL_GL_GetProcAddress("glGetGraphicsResetStatusKHR"));
    else if (SDL_GL_ExtensionSupported("GL_EXT_robustness"))
        m_resetStatus = reinterpret_cast<ResetStatus>(SDL_GL_GetProcAddress("glGetGraphicsResetStatusEXT"));
    return true;
}

bool DesktopWindow::wasContextReset() const
{
    return m_resetStatus && m_resetStatus() != 0; // GL_NO_ERROR while the context is well
}

// The window stays, but GL objects of the old context are gone and have to be made again. When
// this returns false there is no context, and makeCurrent() does nothing.
bool DesktopWindow::replaceContext()
{
    if (!m_window)
        return false;
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    return createContext();
}

void DesktopWindow::close()
{
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    if (m_window)
        SDL_DestroyWindow(m_window);
    m_window = nullptr;
}

void DesktopWindow::makeCurrent()
{
    if (m_window && m_context)
        SDL_GL_MakeCurrent(m_window, m_context);
}

void DesktopWindow::learnBufferAge()
{
    // SDL draws through EGL (forced above); the swap chain tells the age of each back buffer, or
    // can be asked to keep the back buffer across swaps. Either lets a frame redraw only what changed.
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    const char* extensions = display != EGL_NO_DISPLAY ? eglQueryString(display, EGL_EXTENSIONS) : nullptr;
    if (extensions && std::strstr(extensions, "EGL_EXT_buffer_age"))
        m_bufferAge = BufferAge::Reported;
    else if (surface != EGL_NO_SURFACE && eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED))
        m_bufferAge = BufferAge::Preserved;
    else
        m_bufferAge = BufferAge::Unknown;
}

int DesktopWindow::getBackBufferAge() const
{
    if (m_bufferAge == BufferAge::Preserved)
        return 1;
    EGLint age = 0;
    if (m_bufferAge != BufferAge::Reported ||
        !eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age))
        return 0;
    return age;
}

void DesktopWindow::swap()
{
    SDL_GL_SwapWindow(m_window);
}

engine::Size DesktopWindow::getDrawableSize() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return engine::Size(static_cast<float>(w), static_cast<float>(h));
}

engine::Vec2 DesktopWindow::windowToDrawable(float x, float y) const
{
    int ww = 1, wh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    engine::Size drawable = getDrawableSize();
    // With a window 480 wide and a drawable 960 wide, x = 100 becomes 200. The lower bound of 1
    // prevents a division by zero.
    return {x * drawable.width / static_cast<float>(std::max(1, ww)),
            y * drawable.height / static_cast<float>(std::max(1, wh))};
}

unsigned DesktopWindow::getWindowId() const
{
    return SDL_GetWindowID(m_window);
}

} // namespace host
