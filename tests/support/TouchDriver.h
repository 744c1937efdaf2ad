#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/TouchDispatcher.h"

#include <string>
#include <vector>

namespace engine
{
class Scene;
}

namespace testsupport
{

/// Drives the real director with touches, one frame per touch event. Points are design points
/// with y up, as scenes place their nodes; they are queued in view orientation as a host would.
/// Call engine::Engine::get().reset() when done.
/// A callback target that writes down the name of every sender it is called with.
class PressRecorder : public engine::Object
{
public:
    void press(engine::Object* sender);
    /// The names pressed since the last call, concatenated, then forgets them.
    std::string take();

private:
    std::string m_pressed;
};

struct TouchStep
{
    engine::TouchPhase phase;
    engine::Vec2 point;
};

class TouchDriver
{
public:
    /// Runs `scene` (a new empty scene when null) and one frame; returns the running scene.
    engine::Scene* start(engine::Scene* scene = nullptr);

    void down(engine::Vec2 point, int id = 0);
    void move(engine::Vec2 point, int id = 0);
    void up(engine::Vec2 point, int id = 0);
    void cancel(engine::Vec2 point, int id = 0);
    void tap(engine::Vec2 point, int id = 0);
    /// Plays `steps` (one finger) and answers, step by step, the phase letter (D, M, U, C) followed
    /// by the names `recorder` heard during that step, separated by spaces: "D MAB UB".
    std::string play(const std::vector<TouchStep>& steps, PressRecorder& recorder);
    /// One frame of 1/60 s without drawing.
    void frame();
};

} // namespace testsupport
