#pragma once

#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveTo.h"

/// Moves to (x, y); the start is where the node stands when the action starts.
class QelMoveTo
{
public:
    QelMoveTo() = delete;
    static engine::MoveTo* applyMove(float duration, float x, float y);
    static engine::MoveTo* applyMove(float duration, engine::Vec2 point);
};

/// Moves by (dx, dy).
class QelMoveBy
{
public:
    QelMoveBy() = delete;
    static engine::MoveBy* applyMove(float duration, float dx, float dy);
    static engine::MoveBy* applyMove(float duration, engine::Vec2 delta);
};

/// Jumps to (x, y) in `jumps` hops of `height` points.
class QelJumpTo
{
public:
    QelJumpTo() = delete;
    static engine::JumpTo* applyJump(float duration, float x, float y, float height, int jumps);
};

/// Jumps by (dx, dy) in `jumps` hops of `height` points.
class QelJumpBy
{
public:
    QelJumpBy() = delete;
    static engine::JumpBy* applyJump(float duration, float dx, float dy, float height, int jumps);
};
