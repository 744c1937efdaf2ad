#pragma once

#include "engine/actions/FrameAnimation.h"
#include "engine/core/Array.h"

/// Frame animations from picture files.
class QelFrameAnimation
{
public:
    QelFrameAnimation() = delete;
    /// Plays, once, one frame per entry of `names` (strings holding picture file names, in order),
    /// each shown for `delay` seconds. The pictures are loaded through the shared texture cache
    /// now; entries that are not strings are skipped with an assertion.
    static engine::FrameAnimation* applyFrame(float delay, engine::Array* names);
};
