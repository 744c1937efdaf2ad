#pragma once

#include "engine/resources/Image.h"

namespace engine
{

/// Reads the window's framebuffer (framebuffer 0) as an opaque image with rows top-down, as a
/// screenshot of what the window shows. Needs the window's context to be current.
Image readWindowFramebuffer(int widthPixels, int heightPixels);

} // namespace engine
