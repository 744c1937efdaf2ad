#pragma once

#include "engine/grid/GridAction.h"

namespace engine
{

/// The node turns over like a card about the vertical line through its centre: half a turn over
/// the duration, ending mirrored left to right. One cell; the near edge looms in perspective.
class FlipX3D : public Grid3DAction
{
public:
    static FlipX3D* create(float durationSeconds);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    explicit FlipX3D(float durationSeconds) : Grid3DAction(durationSeconds, Size(1, 1)) {}
    Vec2 m_axis; // world point the turn is about
};

/// The node turns over about the horizontal line through its centre, ending upside down.
class FlipY3D : public FlipX3D
{
public:
    static FlipY3D* create(float durationSeconds);
    void update(float t) override;

private:
    explicit FlipY3D(float durationSeconds) : FlipX3D(durationSeconds) {}
};

} // namespace engine
