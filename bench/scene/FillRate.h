#pragma once

namespace engine
{
class Renderer;
}

namespace bench
{

/// Measures how many million pixels a second the renderer fills with textured, alpha-blended
/// window-sized quads (the way scenes draw their pictures), on the frame target. Needs a
/// current GL context; `layers` quads a frame, the median of `frames` frames.
double measureFillMegapixelsPerSecond(engine::Renderer& renderer, int layers = 24, int frames = 15);

} // namespace bench
