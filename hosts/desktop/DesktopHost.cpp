#include "hosts/desktop/DesktopHost.h"

#include "Classes/platform/GoogleAnalytics.h"
#include "Classes/shell/ShellEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/FramebufferReader.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/GLResource.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/textures/TextureCache.h"
#include "hosts/desktop/AlsaMessages.h"
#include "hosts/desktop/DesktopAudio.h"
#include "hosts/native/NativeServices.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace host
{

namespace
{
enum PointerPhase
{
    Down,
    Move,
    Up
};
constexpr int kMouseFinger = 0;
// What the game and this host keep in the writable folder: the key-value store's file, the
// painted cast and the corner's settings. A fresh start forgets them; the gallery stays.
constexpr const char* kPaintingName = "Save_Temp.png";
constexpr const char* kStoredFiles[] = {"settings.txt", kPaintingName, "corner.txt"};

/// F11, or Alt+Enter as many games have it.
bool isFullscreenKey(SDL_Keycode key, Uint16 modifiers)
{
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT));
}
} // namespace

DesktopHost::DesktopHost() = default;

DesktopHost::~DesktopHost()
{
    shutdown();
}

bool DesktopHost::start(const DesktopOptions& options)
{
    m_options = options;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(options.resourceDir);
    if (!options.writableDir.empty())
        files.setWritablePath(options.writableDir);
    m_log.open(options.tracePath, files.getWritablePath() + "quillon.log", options.verbose);
    routeAlsaMessagesToLog();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches come once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        engine::logError("Cannot start SDL: %s", SDL_GetError());
        return false;
    }
    engine::Random::seed(options.seed ? options.seed : SDL_GetPerformanceCounter());
    m_placePath = WindowPlace::defaultPath(options.writableDir);
    if (!m_window.open("Quillon", startingPlace()))
        return false;
    m_window.setIcon(options.resourceDir + "/" + QUILLON_WINDOW_ICON);
    m_window.setFullscreen(options.fullscreen);
    m_window.show();
    m_renderer = engine::GLRenderer::create();
    if (!m_renderer)
        return false;
    // A recorded frame is only worth its cost where the swap chain keeps or reports its buffers.
    m_renderer->setPartialRedraw(m_window.knowsBackBuffer());
    engine::Director::getInstance().setRenderer(m_renderer.get());
    installDesktopAudio();
    installNativeServices(PlatformCallLogging::On, Promotion::None);
    setUpCorner();
    m_started = true;

    quillonLibraryLoaded();
    engine::Size drawable = m_window.getDrawableSize();
    quillonSurfaceReady(static_cast<int>(drawable.width), static_cast<int>(drawable.height));
    resize();
    return true;
}

WindowPlace DesktopHost::startingPlace() const
{
    // A size asked for on the command line wins over the one remembered.
    if (m_options.windowWidth > 0 && m_options.windowHeight > 0)
        return WindowPlace{0, 0, m_options.windowWidth, m_options.windowHeight, false};
    return WindowPlace::load(m_placePath);
}

void DesktopHost::setUpCorner()
{
    std::string writable = engine::FileUtils::getInstance().getWritablePath();
    m_gallery = std::make_unique<PaintingGallery>(writable + "gallery");
    m_cornerSettingsPath = writable + "corner.txt";
    CornerSettings settings = CornerSettings::load(m_cornerSettingsPath);
    engine::AudioEngine::getInstance().getMixer().setHostGains(settings.music, settings.effects);
    GoogleAnalytics::setSendingAllowed(settings.usageHits);
    GrownUpsCorner::Actions actions;
    actions.settingsChanged = [this](const CornerSettings& changed)
    {
        engine::AudioEngine::getInstance().getMixer().setHostGains(changed.music, changed.effects);
        GoogleAnalytics::setSendingAllowed(changed.usageHits);
        if (!changed.save(m_cornerSettingsPath))
            engine::logError("Cannot keep the corner's settings in %s", m_cornerSettingsPath.c_str());
    };
    actions.startFresh = [this]
    {
        m_freshStart = true;
        m_quit = true;
    };
    m_corner = std::make_unique<GrownUpsCorner>(*m_gallery, settings, std::move(actions));
    m_log.onFileWritten([this](const std::string& name) { paintingWritten(name); });
}

void DesktopHost::paintingWritten(const std::string& name)
{
    // The corner is gone early in shutdown while the game may still write files, hence the null
    // check.
    if (name != kPaintingName || !m_corner)
        return;
    std::string path = engine::FileUtils::getInstance().getWritablePath() + name;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    if (!m_gallery->keep(path, std::chrono::duration_cast<std::chrono::milliseconds>(now).count()))
    {
        engine::logError("Cannot keep the painting in %s", m_gallery->getFolder().c_str());
        return;
    }
    m_corner->paintingsChanged();
}

int DesktopHost::run()
{
    engine::Director& director = engine::Director::getInstance();
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 1; !m_quit && !director.isEnded(); ++frame)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            handle(event);
        applyFocus();
        if (m_corner->isOpen())
        {
            // Making and drawing the corner's window may leave no GL context current.
            m_corner->frame();
            m_window.makeCurrent();
        }
        if (m_window.wasContextReset())
            contextReset();
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        // A stall (a dragged window, a debugger) must not fast-forward the game.
        drawFrame(m_options.fixedStep ? 1.0f / 60 : static_cast<float>(std::min(dt, 0.1)));
        if (m_options.frameLimit > 0 && frame >= m_options.frameLimit)
            break;
    }
    int code = 0;
    if (!m_options.screenshot.empty())
    {
        // Draw once more, whole and without swapping, so the back buffer holds the frame being read.
        m_renderer->setPartialRedraw(false);
        director.drawScene();
        engine::Size size = m_window.getDrawableSize();
        engine::Image shot = engine::readWindowFramebuffer(static_cast<int>(size.width), static_cast<int>(size.height));
        if (!shot.savePng(m_options.screenshot))
            code = 1;
    }
    shutdown();
    return code;
}

void DesktopHost::drawFrame(float dt)
{
    engine::Director& director = engine::Director::getInstance();
    Uint64 start = SDL_GetPerformanceCounter();
    // A frame that drew nothing new keeps the picture on screen: no swap.
    m_renderer->setBackBufferAge(m_window.getBackBufferAge());
    if (director.mainLoop(dt, director.isAnimating()))
        m_window.swap();
    // Swapping waits for the display when vsync works; otherwise keep to the animation interval.
    double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
    double rest = director.getAnimationInterval() - spent;
    if (rest > 0.002)
        SDL_Delay(static_cast<Uint32>(rest * 1000));
}

void DesktopHost::handle(const SDL_Event& event)
{
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == m_corner->getWindowId())
    {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            m_cornerFocused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    }
    if (m_corner->handle(event))
    {
        if (!m_corner->isOpen())
            m_cornerFocused = false;
        return;
    }
    engine::Size drawable = m_window.getDrawableSize();
    switch (event.type)
    {
    case SDL_QUIT:
        m_quit = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat && isFullscreenKey(event.key.keysym.sym, event.key.keysym.mod))
            m_window.setFullscreen(!m_window.isFullscreen());
        else if (!event.key.repeat && event.key.keysym.sym == SDLK_F1)
            m_corner->open();
        else if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
                                       event.key.keysym.sym == SDLK_AC_BACK))
            engine::Director::getInstance().queueBackKey();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && m_activeFinger < 0)
        {
            m_mouseDown = true;
            pointer(Down,
                    m_window.windowToDrawable(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_mouseDown)
            pointer(Move,
                    m_window.windowToDrawable(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown)
        {
            m_mouseDown = false;
            pointer(Up,
                    m_window.windowToDrawable(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // One finger is used at a time; the others are ignored until it lifts.
        if (event.tfinger.windowID != 0 && event.tfinger.windowID != m_window.getWindowId())
            break;
        long long finger = static_cast<long long>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN && m_activeFinger < 0 && !m_mouseDown)
            m_activeFinger = finger;
        if (finger != m_activeFinger)
            break;
        int phase = event.type == SDL_FINGERDOWN ? Down : (event.type == SDL_FINGERUP ? Up : Move);
        if (phase == Up)
            m_activeFinger = -1;
        pointer(phase, {event.tfinger.x * drawable.width, event.tfinger.y * drawable.height});
        break;
    }
    case SDL_RENDER_DEVICE_RESET:
        contextReset();
        break;
    default:
        break;
    }
}

void DesktopHost::handleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resize();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_gameFocused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
    // SDL sends its quit event only when the last window closes, so with the corner open this is
    // what ends the game.
    case SDL_WINDOWEVENT_CLOSE:
        m_quit = true;
        break;
    default:
        break;
    }
}

void DesktopHost::applyFocus()
{
    // Moving between the game and its corner is no leaving: the game plays on behind the corner,
    // so a grown-up hears the volumes change.
    bool focused = m_gameFocused || m_cornerFocused;
    // Passes only real changes: focused while already in front, or unfocused while already in the
    // background, ends here, so the game gets each call once per change.
    if (focused == !m_inBackground)
        return;
    m_inBackground = !focused;
    if (focused)
    {
        quillonEnterForeground();
        return;
    }
    // A driver may drop the context while we are away; keep what exists only on the GPU.
    engine::GLResource::preserveContents();
    quillonEnterBackground();
}

engine::Vec2 DesktopHost::toView(engine::Vec2 drawablePixels) const
{
    return engine::Director::getInstance().getView().frameToView(drawablePixels);
}

void DesktopHost::pointer(int phase, engine::Vec2 drawablePixels)
{
    engine::Director& director = engine::Director::getInstance();
    engine::Vec2 view = toView(drawablePixels);
    engine::TouchPhase touchPhase = phase == Down
                                        ? engine::TouchPhase::Began
                                        : (phase == Up ? engine::TouchPhase::Ended : engine::TouchPhase::Moved);
    director.queueTouch(touchPhase, kMouseFinger, view);
}

void DesktopHost::resize()
{
    engine::Director& director = engine::Director::getInstance();
    engine::Size drawable = m_window.getDrawableSize();
    // The game's box sits centred in the window, as large as fits; the scene is drawn around it to
    // the window's edges.
    director.getView().setFrameSize(drawable);
    m_renderer->setWindowSize(static_cast<int>(drawable.width), static_cast<int>(drawable.height));
    m_renderer->setFrameViewport(director.getView().getViewport(), director.getWinSize());
}

void DesktopHost::contextReset()
{
    // The driver threw the drawing context away: every GL object goes with it. Make a new one and
    // everything on it again, then tell the game, whose scene carries on.
    engine::GLResource::contextLost();
    if (!m_window.replaceContext())
    {
        m_quit = true;
        return;
    }
    engine::GLResource::contextRestored();
    resize();
    engine::Size drawable = m_window.getDrawableSize();
    quillonSurfaceReady(static_cast<int>(drawable.width), static_cast<int>(drawable.height));
}

void DesktopHost::shutdown()
{
    if (!m_started)
        return;
    m_started = false;
    m_corner.reset();
    shutdownNativeServices();
    quillonShutdown();
    shutdownDesktopAudio();
    engine::TextureCache::getInstance().removeAllTextures();
    engine::Director::getInstance().setRenderer(nullptr);
    m_renderer.reset();
    if (!m_window.getPlace().save(m_placePath))
        engine::logError("Cannot keep the window's place in %s", m_placePath.c_str());
    m_window.close();
    SDL_Quit();
    m_log.close();
    if (m_freshStart)
        forgetStoredState();
}

void DesktopHost::forgetStoredState()
{
    std::string writable = engine::FileUtils::getInstance().getWritablePath();
    // The result is ignored, since a file that was never written is as good as removed.
    for (const char* name : kStoredFiles)
        std::remove((writable + name).c_str());
}

} // namespace host
