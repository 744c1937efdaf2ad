#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/actions/FadeTo.h"

/// Fades to opacity 255.
class QelFadeIn
{
public:
    QelFadeIn() = delete;
    static engine::FadeIn* applyFadeIn(float duration);
};

/// Fades to opacity 0.
class QelFadeOut
{
public:
    QelFadeOut() = delete;
    static engine::FadeOut* applyFadeOut(float duration);
};

/// Fades to an opacity byte.
class QelFadeTo
{
public:
    QelFadeTo() = delete;
    static engine::FadeTo* applyFade(float duration, unsigned char opacity);
};

/// Hides the node at once.
class QelHide
{
public:
    QelHide() = delete;
    static engine::Hide* create();
};

/// Shows the node at once.
class QelShow
{
public:
    QelShow() = delete;
    static engine::Show* create();
};
