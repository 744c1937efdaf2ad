#pragma once

namespace engine
{

/// The game's application object: the engine calls it when launching finishes and around
/// backgrounding. One per process, created by the game's start hook.
class Application
{
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    /// Runs the launch (calls applicationDidFinishLaunching once).
    bool run();
    bool hasLaunched() const { return m_launched; }

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    bool m_launched = false;
};

} // namespace engine
