/*
 * Forwards to the engine's fade and visibility actions; the fades take a duration, while hide and
 * show take none because they act at once.
 */
#include "Classes/kit/QelFade.h"

engine::FadeIn* QelFadeIn::applyFadeIn(float duration)
{
    return engine::FadeIn::create(duration);
}

engine::FadeOut* QelFadeOut::applyFadeOut(float duration)
{
    return engine::FadeOut::create(duration);
}

engine::FadeTo* QelFadeTo::applyFade(float duration, unsigned char opacity)
{
    return engine::FadeTo::create(duration, opacity);
}

engine::Hide* QelHide::create()
{
    return engine::Hide::create();
}

engine::Show* QelShow::create()
{
    return engine::Show::create();
}
