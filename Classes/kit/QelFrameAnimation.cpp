/*
 * Builds a one-shot animation from a list of picture file names, adding them in array order; a
 * null list gives an animation without frames.
 */
#include "Classes/kit/QelFrameAnimation.h"

#include "engine/actions/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"

engine::FrameAnimation* QelFrameAnimation::applyFrame(float delay, engine::Array* names)
{
    engine::Animation* animation = engine::Animation::create(delay);
    if (names)
        for (engine::Object* entry : names->getObjects())
        {
            // The array holds plain objects, so each entry's type is checked at run time.
            auto* name = dynamic_cast<engine::String*>(entry);
            ENGINE_ASSERT(name, "QelFrameAnimation: frame name is not a string");
            if (name)
                animation->addFrameWithFile(name->getString());
        }
    return engine::FrameAnimation::create(animation);
}
