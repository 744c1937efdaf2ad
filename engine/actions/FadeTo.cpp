/*
 * Blends opacity from the value read at start to a fixed end value; fading in and out only choose
 * that end.
 */
#include "engine/actions/FadeTo.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine
{

FadeTo* FadeTo::create(float durationSeconds, std::uint8_t opacity)
{
    return autoreleased(new FadeTo(durationSeconds, opacity));
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target ? target->getOpacity() : 255;
}

void FadeTo::update(float t)
{
    if (!m_target)
        return;
    // Clamped: an overshooting ease must not wrap the byte around.
    float value = std::clamp(lerp(m_start, m_end, t), 0.0f, 255.0f);
    // The cast drops the fraction: from 0 to 255, t = 0.5 gives 127.5 and sets 127. At t = 1 lerp
    // returns the end value exactly.
    m_target->setOpacity(static_cast<std::uint8_t>(value));
}

FadeIn* FadeIn::create(float durationSeconds)
{
    return autoreleased(new FadeIn(durationSeconds));
}

FadeOut* FadeOut::create(float durationSeconds)
{
    return autoreleased(new FadeOut(durationSeconds));
}

} // namespace engine
