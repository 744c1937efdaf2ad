#include "hosts/web/WebHost.h"

#include "Classes/kit/QelNavigation.h"
#include "Classes/platform/GoogleAnalytics.h"
#include "Classes/shell/ShellEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/GLResource.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Director.h"
#include "hosts/web/WebAudioDevice.h"
#include "hosts/web/WebPage.h"
#include "hosts/web/WebServices.h"
#include "hosts/web/WebSoundDecoder.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace host
{

namespace
{

WebHost* g_host = nullptr;

// The game launches once the saved files are read back and the first group of resources (what
// the main menu needs, its sounds decoded) is written, both under way while the drawing context
// is made. JavaScript, kept as written.
// clang-format off
EM_JS(void, quillon_prepare, (const char* writable), {
    var left = 2;
    var ready = function() {
        if (--left != 0) return;
        QuillonWeb.applyVolumes(); // the grown-ups' volumes, from the last visit
        QuillonWeb.applyUsageHits(); // and their choice on usage hits
        Module._quillon_web_launch();
    };
    QuillonLoader.whenFirstIn(Module, ready);
    QuillonWeb.mountPersistent(UTF8ToString(writable), ready);
    QuillonWeb.watchHistory();
});

// A lost context is given back only when the page asks for that, by preventing the loss's
// default; the handlers are on the canvas from the start, before the game has launched.
EM_JS(void, quillon_watch_context, (), { QuillonWeb.watchContext(Module.canvas); });
// clang-format on

/// Options for tests and development, read only when the page runs with "?debug": the random
/// seed, and in a build for the browser tests only, where analytics hits go (any link could
/// otherwise send a child's hits to any host).
void applyDebugOptions()
{
    if (!page::hasQueryParameter("debug"))
        return;
    std::string seed = page::queryParameter("seed");
    if (!seed.empty())
        engine::Random::seed(std::strtoull(seed.c_str(), nullptr, 10));
#ifdef QUILLON_WEB_TEST_HOOKS
    std::string endpoint = page::queryParameter("analytics-endpoint");
    if (!endpoint.empty())
        GoogleAnalytics::setEndpointOverride(endpoint);
    std::string property = page::queryParameter("analytics-property");
    if (!property.empty())
        GoogleAnalytics::setPropertyOverride(property);
#endif
}

} // namespace

/// The browser's callbacks, in the exact types it calls them through.
struct WebHostCallbacks
{
    static void frame(void* self) { static_cast<WebHost*>(self)->frame(); }

    static EM_BOOL resize(int, const EmscriptenUiEvent*, void* self)
    {
        static_cast<WebHost*>(self)->resize();
        return EM_FALSE;
    }

    static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* event, void* self)
    {
        static_cast<WebHost*>(self)->setVisible(!event->hidden);
        return EM_FALSE;
    }
};

WebHost::WebHost() : m_trace(WritableFolder), m_input(m_canvas)
{
    g_host = this;
}

WebHost::~WebHost()
{
    g_host = nullptr;
}

bool WebHost::start()
{
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(ResourceFolder);
    files.setWritablePath(WritableFolder);
    engine::Random::seed(static_cast<std::uint64_t>(emscripten_get_now() * 1000.0));
    applyDebugOptions();
    if (!m_canvas.create())
    {
        engine::logError("This browser has no WebGL: the game cannot draw");
        page::dispatch("nowebgl");
        return false;
    }
    m_renderer = engine::GLRenderer::create();
    if (!m_renderer)
    {
        page::dispatch("nowebgl");
        return false;
    }
    // The canvas keeps its drawing buffer (WebCanvas): each frame draws only what changed since
    // the last one, and a frame that changes nothing is neither drawn nor presented.
    m_renderer->setBackBufferAge(1);
    engine::Director::getInstance().setRenderer(m_renderer.get());
    quillon_watch_context();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.setDecoder(std::make_unique<WebSoundDecoder>());
    audio.setDevice(std::make_unique<WebAudioDevice>());
    installWebServices();
    // The later groups of resources arrive while the game plays: each scene waits for its own.
    QelNavigation::applyWaitForFiles(true);
    std::string persistent = WritableFolder;
    persistent.pop_back(); // the folder itself, without its closing slash
    quillon_prepare(persistent.c_str());
    return true;
}

void WebHost::launch()
{
    if (m_launched)
        return;
    m_launched = true;
    quillonLibraryLoaded();
    engine::Size pixels = m_canvas.getPixelSize();
    quillonSurfaceReady(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    resize();
    m_input.install();
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebHostCallbacks::resize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebHostCallbacks::visibility);
    m_lastFrameMs = emscripten_get_now();
    emscripten_set_main_loop_arg(&WebHostCallbacks::frame, this, 0, EM_FALSE);
}

void WebHost::backKey()
{
    if (m_launched)
        engine::Director::getInstance().queueBackKey();
}

void WebHost::frame()
{
    engine::Director& director = engine::Director::getInstance();
    double now = emscripten_get_now();
    // A stall (a hidden tab, a debugger) must not fast-forward the game.
    double dt = std::min((now - m_lastFrameMs) / 1000.0, 0.1);
    m_lastFrameMs = now;
    // The browser tells of a loss a little after it happens; a frame in between must not make
    // pictures on a context that is already gone.
    if (!m_contextLost && m_canvas.isContextLost())
        contextLost();
    if (m_canvas.fitDrawingBuffer())
        resize();
    bool draw = director.isAnimating() && !m_contextLost;
    director.mainLoop(static_cast<float>(dt), draw);
    // The music comes in a group of its own, after the game has started.
    engine::AudioEngine::getInstance().startArrivedMusic();
    reportWaiting();
    if (draw && !m_firstFrameDrawn)
    {
        m_firstFrameDrawn = true;
        double ms = page::millisecondsSinceLoad();
        engine::log("First frame drawn %.0f ms after the page began loading", ms);
        page::dispatch("firstframe", "{\"ms\":" + std::to_string(ms) + "}");
    }
}

void WebHost::reportWaiting()
{
    // The page shows that the game is getting a scene ready, and its loader fetches the files
    // of the scenes the game waits for or is about to enter before the others.
    const std::string& waiting = QelNavigation::fetchWaitingScene();
    if (waiting != m_waitingScene)
    {
        m_waitingScene = waiting;
        page::dispatch("waiting", "{\"scene\":" + engine::jsonQuote(waiting) + "}");
    }
    std::vector<std::string> preloading = QelNavigation::fetchPreloadingScenes();
    if (preloading != m_preloadingScenes)
    {
        m_preloadingScenes = std::move(preloading);
        std::string scenes;
        for (const std::string& scene : m_preloadingScenes)
            scenes += (scenes.empty() ? "" : ",") + engine::jsonQuote(scene);
        page::dispatch("preloading", "{\"scenes\":[" + scenes + "]}");
    }
}

void WebHost::filesComplete()
{
    // Every file is in: a scene that still lacks one would wait for ever; it is made as it is.
    QelNavigation::applyWaitForFiles(false);
}

void WebHost::drawWholeFrame()
{
    if (!m_launched || m_contextLost)
        return;
    m_renderer->setPartialRedraw(false);
    engine::Director::getInstance().drawScene();
    m_renderer->setPartialRedraw(true);
}

void WebHost::resize()
{
    m_canvas.fitDrawingBuffer();
    engine::Director& director = engine::Director::getInstance();
    engine::Size pixels = m_canvas.getPixelSize();
    director.getView().setFrameSize(pixels);
    director.getView().setSafeArea(m_canvas.getBoxPixels());
    m_renderer->setWindowSize(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    m_renderer->setFrameViewport(director.getView().getViewport(), director.getWinSize());
}

void WebHost::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (visible)
    {
        quillonEnterForeground();
        return;
    }
    // A phone often takes the context of a page it hides: keep what exists only on the GPU.
    engine::GLResource::preserveContents();
    quillonEnterBackground();
}

void WebHost::contextLost()
{
    if (m_contextLost)
        return;
    m_contextLost = true;
    engine::log("The WebGL context was lost; the game waits for it to come back");
    engine::GLResource::contextLost();
}

void WebHost::contextRestored()
{
    if (!m_contextLost)
        return;
    m_contextLost = false;
    // Same context handle, new GL objects: every texture, target and the renderer are made again.
    engine::GLResource::contextRestored();
    resize();
    engine::log("The WebGL context is back");
    if (!m_launched)
        return; // the game's first surface report is still to come, at launch
    engine::Size pixels = m_canvas.getPixelSize();
    quillonSurfaceReady(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

} // namespace host

extern "C"
{

#ifdef QUILLON_WEB_TEST_HOOKS
    /// Present only in a build for the browser tests, which takes the analytics debug query.
    EMSCRIPTEN_KEEPALIVE void quillon_web_test_hooks() {}

    /// Holds the game (no frame runs, the canvas shows what it last presented) or lets it go on.
    EMSCRIPTEN_KEEPALIVE void quillon_web_test_hold(int hold)
    {
        if (hold)
            emscripten_pause_main_loop();
        else
            emscripten_resume_main_loop();
    }

    EMSCRIPTEN_KEEPALIVE void quillon_web_test_draw_whole()
    {
        if (host::g_host)
            host::g_host->drawWholeFrame();
    }
#endif

    EMSCRIPTEN_KEEPALIVE void quillon_web_launch()
    {
        if (host::g_host)
            host::g_host->launch();
    }

    /// Seconds of game time so far (the trace's clock), for the page and the browser tests.
    EMSCRIPTEN_KEEPALIVE double quillon_web_game_seconds()
    {
        return engine::Director::getInstance().getTotalTime();
    }

    /// The page's loader has written every group of resources.
    EMSCRIPTEN_KEEPALIVE void quillon_web_files_complete()
    {
        if (host::g_host)
            host::g_host->filesComplete();
    }

    EMSCRIPTEN_KEEPALIVE void quillon_web_back()
    {
        if (host::g_host)
            host::g_host->backKey();
    }

    /// How loud music and effects are when the game's sound is on (0 to 1 each), for the page's
    /// grown-ups' corner; the game's own volumes stay as the game sets them.
    EMSCRIPTEN_KEEPALIVE void quillon_web_set_volumes(double music, double effects)
    {
        engine::AudioEngine::getInstance().getMixer().setHostGains(static_cast<float>(music),
                                                                   static_cast<float>(effects));
    }

    EMSCRIPTEN_KEEPALIVE void quillon_web_context_lost()
    {
        if (host::g_host)
            host::g_host->contextLost();
    }

    EMSCRIPTEN_KEEPALIVE void quillon_web_context_restored()
    {
        if (host::g_host)
            host::g_host->contextRestored();
    }

} // extern "C"
