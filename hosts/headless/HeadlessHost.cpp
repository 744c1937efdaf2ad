/*
 * Runs the game without a window by standing in for the platform: it sets up files, randomness,
 * graphics, audio and services, then launches the game through the shell's entry functions. After
 * a successful start(), runFrames() steps the director by a fixed time, while input is queued for
 * it and screenshots and node dumps are taken on request. Much of the state lives in engine
 * singletons, so shutdown() has to undo the setup in a set order.
 */
#include "hosts/headless/HeadlessHost.h"

#include "Classes/platform/GoogleAnalytics.h"
#include "Classes/shell/ShellEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"
#include "engine/textures/TextureCache.h"
#include "hosts/headless/HeadlessAudio.h"
#include "hosts/native/NativeServices.h"

#include <utility>
#include <vector>

namespace host
{

HeadlessHost::HeadlessHost() = default;

HeadlessHost::~HeadlessHost()
{
    shutdown();
}

bool HeadlessHost::start(const HeadlessOptions& options)
{
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(options.resourceDir);
    // An empty option leaves the writable path FileUtils already has.
    if (!options.writableDir.empty())
        files.setWritablePath(options.writableDir);
    engine::Random::seed(options.seed);
    if (!options.analyticsEndpoint.empty())
        GoogleAnalytics::setEndpointOverride(options.analyticsEndpoint);
    if (!options.analyticsProperty.empty())
        GoogleAnalytics::setPropertyOverride(options.analyticsProperty);
    // The runner has no grown-ups' corner: naming a property on its command line is the consent.
    GoogleAnalytics::setSendingAllowed(!options.analyticsProperty.empty());

    engine::TextureCache::getInstance().setPreloading(options.preload);
    engine::AudioEngine::getInstance().setPreloading(options.preload);
    if (!m_context.create(options.windowWidth, options.windowHeight))
        return false;
    m_renderer = engine::GLRenderer::create();
    if (!m_renderer)
        return false;
    // The context keeps ownership of the target and the renderer only borrows it, so the renderer
    // must be released before the context.
    m_renderer->setFrameTarget(m_context.getFrameTarget());
    m_renderer->setPartialRedraw(!options.fullRedraw);
    // A hash needs a fresh picture each frame, so asking for hashes turns drawing on even when
    // drawEveryFrame is false.
    m_drawEveryFrame = options.drawEveryFrame || !options.frameHashes.empty();
    // A hash file that cannot be opened is logged but does not stop the start; runFrames() then
    // skips the hashing.
    if (!options.frameHashes.empty() && !m_frameHashes.open(options.frameHashes))
        engine::logError("Cannot write %s", options.frameHashes.c_str());
    engine::Director::getInstance().setRenderer(m_renderer.get());

    installHeadlessAudio();
    installNativeServices(PlatformCallLogging::Off, Promotion::Offered);
    // Set once no later step can return false. After an earlier failure shutdown() does nothing,
    // and the members' destructors release the renderer first and then the context, by reverse
    // order of declaration.
    m_started = true;

    quillonLibraryLoaded();
    quillonSurfaceReady(m_context.getWidth(), m_context.getHeight());
    engine::Director& director = engine::Director::getInstance();
    // Read only after the surface size has been passed to the game, so that the viewport and
    // window size belong to this surface.
    m_renderer->setFrameViewport(director.getView().getViewport(), director.getWinSize());
    return true;
}

void HeadlessHost::runFrames(int count)
{
    engine::Director& director = engine::Director::getInstance();
    // A game that ends during a frame still completes that pass, hooks and audio included; the
    // remaining count is dropped.
    for (int i = 0; i < count && !director.isEnded(); ++i)
    {
        if (m_beforeFrame)
            m_beforeFrame();
        director.mainLoop(FrameSeconds, m_drawEveryFrame);
        // Hashed before the after-frame hook, so the pixel readback falls inside the span between
        // the two hooks.
        if (m_frameHashes.isOpen())
            m_frameHashes.add(director.getFrameCount(), m_context.getFrameTarget()->readPixelsRaw());
        if (m_afterFrame)
            m_afterFrame();
        pumpHeadlessAudio(FrameSeconds);
    }
}

void HeadlessHost::setFrameHooks(std::function<void()> before, std::function<void()> after)
{
    m_beforeFrame = std::move(before);
    m_afterFrame = std::move(after);
}

void HeadlessHost::touch(engine::TouchPhase phase, engine::Vec2 p)
{
    engine::Director& director = engine::Director::getInstance();
    // The touch is only queued here, converted from design to UI coordinates. The fixed id 0 means
    // that one finger is simulated.
    director.queueTouch(phase, 0, director.convertToUI(p));
    ++m_inputCount;
}

void HeadlessHost::backKey()
{
    engine::Director::getInstance().queueBackKey();
    ++m_inputCount;
}

void HeadlessHost::enterBackground()
{
    quillonEnterBackground();
}

void HeadlessHost::enterForeground()
{
    quillonEnterForeground();
}

std::size_t HeadlessHost::getWindowSurfaceBytes() const
{
    // There is no frame target before a successful start or after shutdown, which gives 0.
    engine::RenderTarget* frame = m_context.getFrameTarget();
    return frame ? frame->getTexture()->getMemoryBytes() : 0;
}

bool HeadlessHost::screenshot(const std::string& path)
{
    if (!m_started)
        return false;
    // Earlier frames may have run without drawing, so the scene is drawn now, without advancing
    // the game.
    engine::Director::getInstance().drawScene();
    if (!m_context.saveScreenshot(path))
        return false;
    std::vector<std::uint8_t> bytes;
    // The file is read back only to put its size in the trace.
    engine::FileUtils::getInstance().readFile(path, bytes);
    engine::Trace::emit("file", {{"name", path}, {"bytes", static_cast<long long>(bytes.size())}});
    return true;
}

bool HeadlessHost::dump(const std::string& path)
{
    std::string json = engine::dumpNodeTree(engine::Director::getInstance().getRunningScene()) + "\n";
    std::vector<std::uint8_t> bytes(json.begin(), json.end());
    if (!engine::FileUtils::getInstance().writeFileAtomically(path, bytes))
        return false;
    engine::Trace::emit("file", {{"name", path}, {"bytes", static_cast<long long>(bytes.size())}});
    return true;
}

bool HeadlessHost::isEnded() const
{
    return engine::Director::getInstance().isEnded();
}

void HeadlessHost::shutdown()
{
    if (!m_started)
        return;
    // Cleared first, so the destructor's call after an explicit shutdown does nothing.
    m_started = false;
    if (!m_frameHashes.close())
        engine::logError("Cannot finish the frame hashes");
    shutdownNativeServices();
    quillonShutdown();
    // Tasks still queued for the main thread are dropped once the game has shut down, so that none
    // can run against it.
    engine::MainThreadQueue::shared().clear();
    shutdownHeadlessAudio();
    // Textures and the renderer go while the GL context still exists, and the director lets go of
    // its raw renderer pointer before the object is destroyed.
    engine::TextureCache::getInstance().removeAllTextures();
    engine::Director::getInstance().setRenderer(nullptr);
    m_renderer.reset();
    // The driver's threads end with the display; none may outlive the host, or they race the
    // leak checker's scan at exit.
    m_context.terminate();
}

} // namespace host
