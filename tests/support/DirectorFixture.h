#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace testsupport
{

/// A clean director with a running empty scene at the design size, driven frame by frame.
class DirectorFixture : public ::testing::Test
{
protected:
    static constexpr float Step = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    engine::Director& director() { return engine::Director::getInstance(); }
    engine::Scene* scene() { return director().getRunningScene(); }
    /// Runs `count` frames without drawing.
    void frames(int count);
    /// Queues a touch at a design point (y up) for the next frame.
    void touch(engine::TouchPhase phase, float x, float y, int id = 0);
};

} // namespace testsupport
