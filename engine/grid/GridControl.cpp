/*
 * Changes the target's grid in one update: removes it, or raises the count GridAction reads at its
 * start.
 */
#include "engine/grid/GridControl.h"

#include "engine/render/GridBase.h"
#include "engine/scene/Node.h"

namespace engine
{

StopGrid* StopGrid::create()
{
    return autoreleased(new StopGrid());
}

void StopGrid::update(float)
{
    if (m_target)
        m_target->setGrid(nullptr);
}

ReuseGrid* ReuseGrid::create(int times)
{
    return autoreleased(new ReuseGrid(times));
}

void ReuseGrid::update(float)
{
    // Adds to the count, so 1 left plus 2 makes 3.
    if (m_target && m_target->getGrid())
        m_target->getGrid()->setReuseGrid(m_target->getGrid()->getReuseGrid() + m_times);
}

} // namespace engine
