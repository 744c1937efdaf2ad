/*
 * Packs loose coordinates into an engine::Vec2 where needed and hands the arguments on to the
 * engine's move and jump actions. The To forms take a destination, the By forms an offset. Nothing
 * is checked here, and the caller gets whatever create() returns.
 */
#include "Classes/kit/QelMove.h"

engine::MoveTo* QelMoveTo::applyMove(float duration, float x, float y)
{
    return engine::MoveTo::create(duration, engine::Vec2(x, y));
}

engine::MoveTo* QelMoveTo::applyMove(float duration, engine::Vec2 point)
{
    return engine::MoveTo::create(duration, point);
}

engine::MoveBy* QelMoveBy::applyMove(float duration, float dx, float dy)
{
    return engine::MoveBy::create(duration, engine::Vec2(dx, dy));
}

engine::MoveBy* QelMoveBy::applyMove(float duration, engine::Vec2 delta)
{
    return engine::MoveBy::create(duration, delta);
}

engine::JumpTo* QelJumpTo::applyJump(float duration, float x, float y, float height, int jumps)
{
    return engine::JumpTo::create(duration, engine::Vec2(x, y), height, jumps);
}

engine::JumpBy* QelJumpBy::applyJump(float duration, float dx, float dy, float height, int jumps)
{
    return engine::JumpBy::create(duration, engine::Vec2(dx, dy), height, jumps);
}
