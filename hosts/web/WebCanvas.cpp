#include "hosts/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace host
{

namespace
{

// Twice the design's width for the box: sharper than any picture the game has, and cheap to fill.
constexpr double MostPixelsWide = 1536;

// JavaScript, kept as written.
// clang-format off
EM_JS(void, quillon_element_rect, (const char* selector, double* rect), {
    var element = document.querySelector(UTF8ToString(selector));
    var box = element ? element.getBoundingClientRect() : {left: 0, top: 0, width: 0, height: 0};
    // clang-format on
    HEAPF64[rect >> 3] = box.left;
    HEAPF64[(rect >> 3) + 1] = box.top;
    HEAPF64[(rect >> 3) + 2] = box.width;
    HEAPF64[(rect >> 3) + 3] = box.height;
});

constexpr const char* BoxSelector = "#box";

/// The page's box (CSS rectangle, y down) in a drawing buffer of `width` x `height` over the canvas,
/// y up. Empty when the page has no box: the game then fits the whole canvas.
engine::Rect boxInBuffer(const double canvas[4], const double box[4], int width, int height)
{
    double sx = canvas[2] > 0 ? width / canvas[2] : 1, sy = canvas[3] > 0 ? height / canvas[3] : 1;
    return engine::Rect(static_cast<float>((box[0] - canvas[0]) * sx),
                        static_cast<float>((canvas[1] + canvas[3] - box[1] - box[3]) * sy),
                        static_cast<float>(box[2] * sx), static_cast<float>(box[3] * sy));
}

} // namespace

bool WebCanvas::create()
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE; // the page behind never shows through the game
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    // The drawing buffer keeps the last picture drawn, so a frame draws only what changed in it.
    // Without this the browser clears it after presenting each frame.
    attributes.preserveDrawingBuffer = EM_TRUE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.failIfMajorPerformanceCaveat = EM_FALSE;
    m_context = emscripten_webgl_create_context(Selector, &attributes);
    if (m_context <= 0)
        return false;
    emscripten_webgl_make_context_current(m_context);
    fitDrawingBuffer();
    return true;
}

bool WebCanvas::fitDrawingBuffer()
{
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(Selector, &cssWidth, &cssHeight);
    cssWidth = std::max(cssWidth, 1.0);
    cssHeight = std::max(cssHeight, 1.0);
    double canvas[4], box[4];
    quillon_element_rect(Selector, canvas);
    quillon_element_rect(BoxSelector, box);
    double boxWidth = box[2] > 0 ? box[2] : cssWidth;
    double scale = std::min(emscripten_get_device_pixel_ratio(), MostPixelsWide / boxWidth);
    int width = std::max(1, static_cast<int>(std::lround(cssWidth * scale)));
    int height = std::max(1, static_cast<int>(std::lround(cssHeight * scale)));
    engine::Rect boxPixels = boxInBuffer(canvas, box, width, height);
    bool sameBox = boxPixels == m_box;
    m_box = boxPixels;
    if (width == static_cast<int>(m_pixels.width) && height == static_cast<int>(m_pixels.height))
        return !sameBox;
    emscripten_set_canvas_element_size(Selector, width, height);
    m_pixels = engine::Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

bool WebCanvas::isContextLost() const
{
    return m_context > 0 && emscripten_is_webgl_context_lost(m_context);
}

engine::Vec2 WebCanvas::clientToPixels(double clientX, double clientY) const
{
    double rect[4];
    quillon_element_rect(Selector, rect);
    double sx = rect[2] > 0 ? m_pixels.width / rect[2] : 1;
    double sy = rect[3] > 0 ? m_pixels.height / rect[3] : 1;
    return engine::Vec2(static_cast<float>((clientX - rect[0]) * sx), static_cast<float>((clientY - rect[1]) * sy));
}

} // namespace host
