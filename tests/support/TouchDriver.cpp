/*
 * Turns scripted touches into director frames and notes which callbacks they set off. Each touch
 * is queued and then a frame is run at once, so its effects are complete before the next touch is
 * queued. play() drains the recorder after every frame, which ties each name to the step that
 * caused it.
 */
#include "tests/support/TouchDriver.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace testsupport
{

namespace
{
void queue(engine::TouchPhase phase, engine::Vec2 point, int id)
{
    engine::Director& director = engine::Director::getInstance();
    director.queueTouch(phase, id, director.convertToUI(point));
}
} // namespace

void PressRecorder::press(engine::Object* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is null or not a Node is written as "?".
    m_pressed += node ? node->getName() : std::string("?");
}

std::string PressRecorder::take()
{
    std::string pressed;
    pressed.swap(m_pressed);
    return pressed;
}

std::string TouchDriver::play(const std::vector<TouchStep>& steps, PressRecorder& recorder)
{
    // Indexed by the phase's numeric value, so the order here must match the enum's.
    static const char letters[] = {'D', 'M', 'U', 'C'};
    std::string trace;
    for (const TouchStep& step : steps)
    {
        queue(step.phase, step.point, 0);
        frame();
        if (!trace.empty())
            trace += ' ';
        trace += letters[static_cast<int>(step.phase)];
        // Began and then Ended, with a node named OK heard on the second, gives "D UOK". Names
        // left in the recorder from before play() would show up in the first step.
        trace += recorder.take();
    }
    return trace;
}

engine::Scene* TouchDriver::start(engine::Scene* scene)
{
    engine::Director& director = engine::Director::getInstance();
    // The frame comes after the scene is set, so callers get a scene that has already been through
    // one step.
    director.runWithScene(scene ? scene : engine::Scene::create());
    frame();
    return director.getRunningScene();
}

void TouchDriver::frame()
{
    engine::Director::getInstance().mainLoop(1.0f / 60, false);
}

void TouchDriver::down(engine::Vec2 point, int id)
{
    queue(engine::TouchPhase::Began, point, id);
    frame();
}

void TouchDriver::move(engine::Vec2 point, int id)
{
    queue(engine::TouchPhase::Moved, point, id);
    frame();
}

void TouchDriver::up(engine::Vec2 point, int id)
{
    queue(engine::TouchPhase::Ended, point, id);
    frame();
}

void TouchDriver::cancel(engine::Vec2 point, int id)
{
    queue(engine::TouchPhase::Cancelled, point, id);
    frame();
}

void TouchDriver::tap(engine::Vec2 point, int id)
{
    // Press and release fall in separate frames, so a tap takes two.
    down(point, id);
    up(point, id);
}

} // namespace testsupport
