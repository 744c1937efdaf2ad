/*
 * Creates the engine's scale and rotate actions, passing the arguments straight through; an action
 * has no effect until a node runs it. The To forms name the end value, the By forms a change: from
 * scale 2, ScaleTo with 1.5 ends at 1.5, ScaleBy with 1.5 at 3.
 */
#include "Classes/kit/QelTransform.h"

engine::ScaleTo* QelScaleTo::applyScale(float duration, float scale)
{
    return engine::ScaleTo::create(duration, scale);
}

engine::ScaleTo* QelScaleTo::applyScale(float duration, float scaleX, float scaleY)
{
    return engine::ScaleTo::create(duration, scaleX, scaleY);
}

engine::ScaleBy* QelScaleBy::applyScale(float duration, float factor)
{
    return engine::ScaleBy::create(duration, factor);
}

engine::ScaleBy* QelScaleBy::applyScale(float duration, float factorX, float factorY)
{
    return engine::ScaleBy::create(duration, factorX, factorY);
}

engine::RotateTo* QelRotateTo::applyRotate(float duration, float angle)
{
    return engine::RotateTo::create(duration, angle);
}

engine::RotateBy* QelRotateBy::applyRotate(float duration, float angle)
{
    return engine::RotateBy::create(duration, angle);
}
