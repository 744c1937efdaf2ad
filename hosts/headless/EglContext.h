#pragma once

#include "engine/core/Ref.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/Image.h"

#include <string>

namespace host
{

/// An OpenGL ES 2 context with no window: Mesa's surfaceless platform where it exists, else a
/// pbuffer on the default display. Frames are drawn into an offscreen frame target of the frame
/// size (with a depth buffer) that the renderer is pointed at and screenshots are read from.
class EglContext
{
public:
    EglContext() = default;
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;
    ~EglContext();

    /// Creates the context, makes it current and makes the frame target. Logs one line and
    /// returns false when no context can be had.
    bool create(int widthPixels = 768, int heightPixels = 1024);
    /// Releases the frame target and the context (also done by the destructor). The display
    /// stays initialised, so the next create is quick.
    void destroy();
    /// Destroys the context and then releases the display and this thread's EGL state, which
    /// ends the driver's threads (the software rasteriser keeps one per core). A later create
    /// initialises the display again.
    void terminate();
    /// Throws the context away and makes a new one current, as a driver reset or a phone
    /// reclaiming the GPU does; every GL object goes with the old one. The engine's resources
    /// (the frame target among them) are made again by GLResource::contextRestored.
    bool replaceContext();
    bool isValid() const { return m_context != nullptr; }
    /// True on the surfaceless platform, false on the pbuffer fallback.
    bool isSurfaceless() const { return m_surfaceless; }

    /// The offscreen framebuffer every frame is drawn into (GLRenderer::setFrameTarget).
    engine::RenderTarget* getFrameTarget() const { return m_frame.get(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

    /// The last drawn frame, rows top-down, straight alpha (waits for drawing to finish).
    engine::Image readFrame() const;
    /// Writes the last frame as a PNG (atomically). Logs and returns false on failure.
    bool saveScreenshot(const std::string& path) const;

private:
    bool openDisplay();
    bool createContext();

    void* m_display = nullptr;
    void* m_context = nullptr;
    void* m_surface = nullptr;
    bool m_surfaceless = false;
    engine::Ref<engine::RenderTarget> m_frame;
    int m_width = 0;
    int m_height = 0;
};

} // namespace host
