/*
 * Turns parsed script commands into calls on the host, which is where game time passes. Commands
 * run strictly in order on the calling thread; each is dispatched by kind, and a drag is expanded
 * into a series of touches with a frame after each. Platform callbacks are made from a short-lived
 * second thread that is joined before the next command starts, so their order stays fixed from run
 * to run.
 */
#include "hosts/headless/ScenarioRunner.h"

#include "Classes/platform/PlatformCallbacks.h"
#include "engine/core/Log.h"
#include "hosts/headless/HeadlessHost.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>

namespace host
{

namespace
{

int framesFor(double seconds)
{
    // Rounds to the nearest frame: 0.01 s is 0.6 and gives one frame, while 0.005 s is 0.3 and
    // gives none.
    return static_cast<int>(std::lround(seconds * 60.0));
}

/// The platform calls back from its own thread; the game must only queue the effect.
void callFromPlatformThread(const std::function<void()>& callback)
{
    // Joining at once also keeps whatever the callback borrows alive until it has finished.
    std::thread platform(callback);
    platform.join();
}

} // namespace

bool ScenarioRunner::run(const std::vector<ScenarioCommand>& commands)
{
    bool ok = true;
    for (const ScenarioCommand& command : commands)
    {
        // Once the game has ended the remaining commands are skipped, and that alone does not
        // count as a failure.
        if (m_host.isEnded())
            break;
        if (!runCommand(command))
        {
            engine::logError("script line %d failed", command.line);
            ok = false;
        }
    }
    return ok;
}

bool ScenarioRunner::runCommand(const ScenarioCommand& c)
{
    using Kind = ScenarioCommand::Kind;
    using engine::TouchPhase;
    engine::Vec2 point(c.x1, c.y1);
    // Cases that break share the single frame run after the switch; cases that return have run
    // their own frames or take none. A tap therefore runs one frame here and its second one below.
    switch (c.kind)
    {
    case Kind::Wait:
        m_host.runFrames(framesFor(c.seconds));
        return true;
    case Kind::Down:
        m_host.touch(TouchPhase::Began, point);
        break;
    case Kind::Move:
        m_host.touch(TouchPhase::Moved, point);
        break;
    case Kind::Up:
        m_host.touch(TouchPhase::Ended, point);
        break;
    case Kind::Tap:
        m_host.touch(TouchPhase::Began, point);
        m_host.runFrames(1);
        m_host.touch(TouchPhase::Ended, point);
        break;
    case Kind::Drag:
        drag(c);
        return true;
    case Kind::Back:
        m_host.backKey();
        break;
    case Kind::Zoom:
        callFromPlatformThread([text = c.text] { ScaleMyView(text.c_str()); });
        return true;
    case Kind::AdAvailable:
        callFromPlatformThread([] { isAdColonyAdAvailable(); });
        return true;
    case Kind::VideoShown:
        callFromPlatformThread([] { AdColonyVideoShown(); });
        return true;
    case Kind::Background:
        m_host.enterBackground();
        return true;
    case Kind::Foreground:
        m_host.enterForeground();
        return true;
    case Kind::Screenshot:
        return m_host.screenshot(c.text);
    case Kind::Dump:
        return m_host.dump(c.text);
    }
    m_host.runFrames(1);
    return true;
}

void ScenarioRunner::drag(const ScenarioCommand& c)
{
    using engine::TouchPhase;
    engine::Vec2 from(c.x1, c.y1), to(c.x2, c.y2);
    m_host.touch(TouchPhase::Began, from);
    m_host.runFrames(1);
    // At least one move is sent even for a drag of zero seconds, which also keeps the division
    // below from being by zero.
    int steps = std::max(1, framesFor(c.seconds));
    for (int i = 1; i <= steps; ++i)
    {
        // Counting from 1 to steps makes the last fraction 1. A drag of 0.1 s has 6 moves, the
        // third at 0.5, and takes 8 frames with its down and up.
        float k = static_cast<float>(i) / static_cast<float>(steps);
        m_host.touch(TouchPhase::Moved, from + (to - from) * k);
        m_host.runFrames(1);
    }
    m_host.touch(TouchPhase::Ended, to);
    m_host.runFrames(1);
}

} // namespace host
