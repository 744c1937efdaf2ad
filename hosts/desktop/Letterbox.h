#pragma once

#include "engine/core/Geometry.h"

namespace host
{

/// The game's portrait shape, width over height.
constexpr float kPortraitAspect = 3.0f / 4.0f;

/// The largest 3:4 rectangle centred in a drawable area of `pixels` (origin bottom-left, whole
/// pixels): the game is shown there and the rest of the window is a plain border, so that no
/// window shape can stretch the picture.
engine::Rect portraitLetterbox(engine::Size pixels);

} // namespace host
