/*
 * Turns the host's life-cycle calls into actions on the director and the single application
 * object, which exists from the first surface report until shutdown.
 */
#include "Classes/shell/ShellEntry.h"

#include "Classes/shell/AppDelegate.h"
#include "engine/scene/Director.h"
#include "engine/services/NotificationCenter.h"

#include <memory>

namespace
{
// The high 16 bits hold the major number and the low 16 bits the minor one: 1 and 4.
constexpr int kBridgeVersion = 0x00010004;
std::unique_ptr<AppDelegate> g_app;
} // namespace

int quillonLibraryLoaded()
{
    return kBridgeVersion;
}

void quillonSurfaceReady(int width, int height)
{
    engine::Director& director = engine::Director::getInstance();
    if (!director.hasView())
    {
        director.getView().setFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
        director.setViewReady();
        g_app = std::make_unique<AppDelegate>();
        g_app->run();
        return;
    }
    director.getView().setFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    engine::NotificationCenter::getInstance().postNotification(engine::NotificationCenter::kComeToForeground);
}

void quillonEnterBackground()
{
    // Before the first surface report there is no application object, and the call does nothing.
    if (g_app)
        g_app->applicationDidEnterBackground();
}

void quillonEnterForeground()
{
    if (g_app)
        g_app->applicationWillEnterForeground();
}

void quillonShutdown()
{
    // The director lets go of its scenes first, while the application object still exists.
    engine::Director::getInstance().reset();
    g_app.reset();
}
