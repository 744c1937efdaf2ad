/*
 * Measures how fast the GPU fills the screen by drawing one full-size picture over itself many
 * times. Each sample() waits for the GPU before and after its frame and appends one rate to the
 * caller's vector, which must outlive the object; medianRate() then reduces such a list to one
 * figure. A current GL context is needed throughout.
 */
#include "bench/scene/FillRate.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench
{

namespace
{
constexpr int Width = 768, Height = 1024;

/// A picture with soft stripes of colour and a partly transparent band, like the game's art.
engine::Ref<engine::Texture2D> makePicture()
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Width) * Height * 4);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
        {
            // The divisors keep each colour within a byte: 767 / 3, 1023 / 4 and 1790 / 7 all give
            // 255. Alpha is 128 in the first 64 rows of every 256, a quarter of the picture.
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * Width + x) * 4];
            p[0] = static_cast<std::uint8_t>(x / 3), p[1] = static_cast<std::uint8_t>(y / 4);
            p[2] = static_cast<std::uint8_t>((x + y) / 7), p[3] = y % 256 < 64 ? 128 : 255;
        }
    return engine::Texture2D::createWithImage(engine::Image(Width, Height, std::move(rgba)));
}

engine::Vertex corner(float x, float y, float u, float v)
{
    engine::Vertex vertex;
    vertex.x = x, vertex.y = y, vertex.u = u, vertex.v = v;
    vertex.color = engine::Color4B{255, 255, 255, 255};
    return vertex;
}
} // namespace

FillRate::FillRate(std::vector<double>& rates) : m_picture(makePicture()), m_rates(rates)
{
    // Frees what making the picture left in the shared pool; m_picture keeps its own reference.
    engine::AutoreleasePool::shared().drain();
}

std::size_t FillRate::getTextureBytes() const
{
    return m_picture ? m_picture->getMemoryBytes() : 0;
}

void FillRate::sample(engine::Renderer& renderer, int layers)
{
    // v runs against y, so the picture's first row lands at the top.
    const engine::Quad quad{corner(0, 0, 0, 1), corner(Width, 0, 1, 1), corner(0, Height, 0, 0),
                            corner(Width, Height, 1, 0)};
    glFinish(); // what the scene's frame left to the GPU is not this sample's
    auto start = std::chrono::steady_clock::now();
    renderer.beginFrame({0, 0, 0, 1});
    for (int i = 0; i < layers; ++i)
    {
        renderer.drawQuad(quad, m_picture.get(), engine::BlendFunc::premultiplied());
        renderer.flush(); // one call a layer, as separate pictures would be
    }
    renderer.endFrame();
    // Drawing calls may return before the GPU has finished, so the clock is read only after this
    // wait.
    glFinish();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Pixels per microsecond, which equals megapixels a second: 10 layers in 4 ms are 7,864,320 /
    // 4,000, about 1,966.
    m_rates.push_back(static_cast<double>(layers) * Width * Height / (ms * 1000.0));
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: 3 for {1, 2, 3, 4}.
double medianRate(std::vector<double> rates)
{
    if (rates.empty())
        return 0;
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
}

} // namespace bench
