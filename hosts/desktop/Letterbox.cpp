/*
 * Shrinks whichever side is too long for the portrait shape and centres the result.
 */
#include "hosts/desktop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace host
{

engine::Rect portraitLetterbox(engine::Size pixels)
{
    float width = std::max(1.0f, pixels.width);
    float height = std::max(1.0f, pixels.height);
    float boxWidth = width, boxHeight = height;
    // A 1920 x 1080 window is wider than 810, so the box is 810 x 1080 at x = 555.
    if (width > height * kPortraitAspect)
        boxWidth = std::max(1.0f, std::round(height * kPortraitAspect));
    else
        boxHeight = std::max(1.0f, std::round(width / kPortraitAspect));
    return {std::floor((width - boxWidth) / 2), std::floor((height - boxHeight) / 2), boxWidth, boxHeight};
}

} // namespace host
