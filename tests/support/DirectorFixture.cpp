/*
 * Resets the engine before and after each test, so no test inherits another's director state, and
 * runs one frame before the test body starts.
 */
#include "tests/support/DirectorFixture.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/root/Engine.h"

namespace testsupport
{

void DirectorFixture::SetUp()
{
    engine::Engine::get().reset();
    director().getView().setDesignResolutionSize(engine::Size(768, 1024), engine::ResolutionPolicy::ExactFit);
    director().runWithScene(engine::Scene::create());
    frames(1);
}

void DirectorFixture::TearDown()
{
    engine::Engine::get().reset();
}

void DirectorFixture::frames(int count)
{
    for (int i = 0; i < count; ++i)
        director().mainLoop(Step, false);
}

void DirectorFixture::touch(engine::TouchPhase phase, float x, float y, int id)
{
    // Converts from y-up design points to the view's orientation; the touch waits in the queue
    // until frames() runs.
    director().queueTouch(phase, id, director().convertToUI(engine::Vec2(x, y)));
}

} // namespace testsupport
