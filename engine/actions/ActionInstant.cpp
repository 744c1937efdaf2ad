#include "engine/actions/ActionInstant.h"

#include "engine/scene/Node.h"

namespace engine
{

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float)
{
    if (m_done)
        return;
    // Marked first: the instant may stop its own node's actions while it runs.
    m_done = true;
    update(1);
}

Show* Show::create()
{
    return autoreleased(new Show());
}

void Show::update(float)
{
    if (m_target)
        m_target->setVisible(true);
}

Hide* Hide::create()
{
    return autoreleased(new Hide());
}

void Hide::update(float)
{
    if (m_target)
        m_target->setVisible(false);
}

} // namespace engine
