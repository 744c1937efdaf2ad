#pragma once

#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"

/// Scales to a uniform scale or to (sx, sy); the start is read when the action starts.
class QelScaleTo
{
public:
    QelScaleTo() = delete;
    static engine::ScaleTo* applyScale(float duration, float scale);
    static engine::ScaleTo* applyScale(float duration, float scaleX, float scaleY);
};

/// Multiplies the scale by a factor or by (fx, fy).
class QelScaleBy
{
public:
    QelScaleBy() = delete;
    static engine::ScaleBy* applyScale(float duration, float factor);
    static engine::ScaleBy* applyScale(float duration, float factorX, float factorY);
};

/// Turns to an angle, the short way round.
class QelRotateTo
{
public:
    QelRotateTo() = delete;
    static engine::RotateTo* applyRotate(float duration, float angle);
};

/// Turns by an angle.
class QelRotateBy
{
public:
    QelRotateBy() = delete;
    static engine::RotateBy* applyRotate(float duration, float angle);
};
