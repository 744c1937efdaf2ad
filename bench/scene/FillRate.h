#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <vector>

namespace engine
{
class Renderer;
}

namespace bench
{

/// Measures how many million pixels a second the renderer fills with textured, alpha-blended
/// window-sized quads (the way scenes draw their pictures), on the frame target, drawn whole.
/// Samples are taken between the scene's frames (`sample`), so that the rate is what the machine
/// gave while the frames it is set against ran, quiet or loaded alike. Needs a current GL context.
/// Made once a GL context is current, dropped before it goes; the rates it measures go into
/// `rates`, which may outlive it (several runs of the session, each with a context of its own).
class FillRate
{
public:
    explicit FillRate(std::vector<double>& rates);
    /// Times one frame of `layers` window-sized quads.
    void sample(engine::Renderer& renderer, int layers = 8);
    /// The texture memory of its own picture, which the game's is measured without.
    std::size_t getTextureBytes() const;

private:
    engine::Ref<engine::Texture2D> m_picture;
    std::vector<double>& m_rates;
};

/// The median of the rates measured, or 0 without any.
double medianRate(std::vector<double> rates);

} // namespace bench
