/*
 * Tracks the most recently constructed application and guards its launch against running twice.
 */
#include "engine/core/Application.h"

namespace engine
{

namespace
{
Application* g_application = nullptr;
}

Application::Application()
{
    g_application = this;
}

Application::~Application()
{
    // A newer instance may have registered since; its pointer must survive.
    if (g_application == this)
        g_application = nullptr;
}

Application* Application::getInstance()
{
    return g_application;
}

bool Application::run()
{
    if (m_launched)
        return true; // launching happens once per process
    m_launched = true;
    return applicationDidFinishLaunching();
}

} // namespace engine
