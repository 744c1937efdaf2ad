#include "hosts/headless/EglContext.h"

#include "engine/core/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <link.h>

namespace host
{

namespace
{

bool hasExtension(EGLDisplay display, const char* name)
{
    const char* list = eglQueryString(display, EGL_EXTENSIONS);
    if (!list)
        return false;
    const std::size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + length, name))
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0'))
            return true;
    return false;
}

EGLDisplay surfacelessDisplay()
{
    if (!hasExtension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        return EGL_NO_DISPLAY;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

/// Pins the driver that EGL loaded (a library in a "dri" folder) for the rest of the process.
/// Terminating the display would otherwise unload it, and what it allocated for the life of the
/// process would show up in leak reports under no library's name, where no suppression can
/// name it.
void keepDriverLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*)
        {
            std::string path = info->dlpi_name ? info->dlpi_name : "";
            if (path.find("/dri/") != std::string::npos)
                dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace

EglContext::~EglContext()
{
    destroy();
}

bool EglContext::openDisplay()
{
    EGLDisplay display = surfacelessDisplay();
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
    {
        m_display = display;
        m_surfaceless = true;
        return true;
    }
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
    {
        m_display = display;
        m_surfaceless = false;
        return true;
    }
    return false;
}

bool EglContext::createContext()
{
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(m_display, configAttributes, &config, 1, &count) ||
        count < 1)
        return false;
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, contextAttributes);
    if (m_context == EGL_NO_CONTEXT)
    {
        m_context = nullptr;
        return false;
    }
    // Drawing goes to our own framebuffer, so the context needs no surface where EGL allows that;
    // elsewhere a 1 x 1 pbuffer satisfies eglMakeCurrent.
    if (!hasExtension(m_display, "EGL_KHR_surfaceless_context"))
    {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        m_surface = eglCreatePbufferSurface(m_display, config, pbufferAttributes);
        if (m_surface == EGL_NO_SURFACE)
        {
            m_surface = nullptr;
            return false;
        }
    }
    EGLSurface surface = m_surface ? m_surface : EGL_NO_SURFACE;
    return eglMakeCurrent(m_display, surface, surface, m_context) == EGL_TRUE;
}

bool EglContext::create(int widthPixels, int heightPixels)
{
    destroy();
    // Software rendering gives the same pixels on every machine; a caller may still choose.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (!openDisplay() || !createContext())
    {
        engine::logError("Cannot create an OpenGL ES 2 context (EGL error 0x%04x)", eglGetError());
        destroy();
        return false;
    }
    keepDriverLoaded();
    m_frame = engine::RenderTarget::create(widthPixels, heightPixels, true);
    if (!m_frame)
    {
        destroy();
        return false;
    }
    m_width = widthPixels;
    m_height = heightPixels;
    return true;
}

bool EglContext::replaceContext()
{
    if (!m_display || !m_context)
        return false;
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_surface)
        eglDestroySurface(m_display, m_surface);
    eglDestroyContext(m_display, m_context);
    m_context = m_surface = nullptr;
    if (createContext())
        return true;
    engine::logError("Cannot create an OpenGL ES 2 context again (EGL error 0x%04x)", eglGetError());
    return false;
}

void EglContext::destroy()
{
    // GL objects go while their context is still current.
    m_frame.reset();
    if (m_display)
    {
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_surface)
            eglDestroySurface(m_display, m_surface);
        if (m_context)
            eglDestroyContext(m_display, m_context);
        // The display is left initialised: it is process-wide and the next create gets it back.
        // terminate() releases it when the process is done with GL.
    }
    m_display = m_context = m_surface = nullptr;
    m_width = m_height = 0;
}

void EglContext::terminate()
{
    EGLDisplay display = m_display;
    destroy();
    if (display)
        eglTerminate(display);
    eglReleaseThread();
}

engine::Image EglContext::readFrame() const
{
    return m_frame ? m_frame->readPixels() : engine::Image();
}

bool EglContext::saveScreenshot(const std::string& path) const
{
    engine::Image frame = readFrame();
    if (frame.isEmpty())
    {
        engine::logError("Cannot write %s (no frame to capture)", path.c_str());
        return false;
    }
    return frame.savePng(path);
}

} // namespace host
