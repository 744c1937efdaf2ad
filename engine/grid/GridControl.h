#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine
{

/// Takes the node's grid off, so the node is drawn as it is again (and the grid's render target
/// is freed). Ends a sequence of grid effects.
class StopGrid : public ActionInstant
{
public:
    static StopGrid* create();
    void update(float t) override;
};

/// Lets the next `times` grid effects on the node start from the shape the grid has then,
/// instead of the flat one, so effects can be chained.
class ReuseGrid : public ActionInstant
{
public:
    static ReuseGrid* create(int times);
    explicit ReuseGrid(int times) : m_times(times) {}
    void update(float t) override;

private:
    int m_times = 0;
};

} // namespace engine
