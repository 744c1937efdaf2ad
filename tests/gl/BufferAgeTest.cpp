#include "engine/core/Ref.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GlFixture.h"
#include "tests/support/PixelProbe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

using engine::Color4B;
using engine::Image;
using engine::Rect;

constexpr int Width = 200, Height = 160;
const Color4B Background{0, 0, 0, 255};

struct Box
{
    Rect rect; // whole pixels
    Color4B color;
};

/// Frame f of a little scene: a still box, two that move at their own pace (in places apart, so
/// that the damage of one frame is not that of the next), and every fifth frame the same as the
/// one before (nothing presented, no swap).
std::vector<Box> sceneAt(int f)
{
    int t = f - f / 5;
    return {{Rect(10, 10, 40, 40), {0, 0, 255, 255}},
            {Rect(static_cast<float>(20 + 7 * t % 150), 60, 24, 24), {255, 0, 0, 255}},
            {Rect(120, static_cast<float>(5 + 11 * t % 120), 30, 18), {0, 255, 0, 255}}};
}

/// What the frame must show, painted here: opaque boxes on whole pixels, rows top first.
Image expected(const std::vector<Box>& boxes)
{
    Image image(Width, Height, std::vector<std::uint8_t>(Width * Height * 4));
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
        {
            Color4B c = Background;
            for (const Box& b : boxes)
                if (b.rect.containsPoint({x + 0.5f, y + 0.5f}))
                    c = b.color;
            std::uint8_t* p = &image.getData()[((Height - 1 - y) * Width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return image;
}

/// Rows top first (as read back) to rows in GL's order (as a target's texture takes them).
std::vector<std::uint8_t> bottomUp(const Image& image)
{
    std::vector<std::uint8_t> rows(image.getData().size());
    const std::size_t rowBytes = Width * 4;
    for (int y = 0; y < Height; ++y)
        std::memcpy(&rows[y * rowBytes], &image.getData()[(Height - 1 - y) * rowBytes], rowBytes);
    return rows;
}

/// A window's swap chain of `count` buffers behind one offscreen target: before each frame the
/// target is given the pixels of the buffer whose turn it is, and the renderer is told its age
/// (swaps since it was presented; 0 for one never presented, which holds rubbish).
class BufferAge : public testsupport::GlFixture, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        m_target = engine::RenderTarget::create(Width, Height);
        renderer().setFrameTarget(m_target.get());
        renderer().setFrameViewport(Rect(0, 0, Width, Height), engine::Size(Width, Height));
    }
    /// Draws frame f; true when it was presented.
    bool draw(int f)
    {
        renderer().beginFrame({0, 0, 0, 1});
        for (const Box& b : sceneAt(f))
            renderer().drawQuad(testsupport::makeRectQuad(b.rect, b.color), nullptr,
                                engine::BlendFunc::premultiplied());
        renderer().endFrame();
        return renderer().changedLastFrame();
    }

    engine::Ref<engine::RenderTarget> m_target;
};

TEST_P(BufferAge, EveryFramePresentedFromABufferOfAnyAgeIsWhole)
{
    const int count = GetParam();
    std::vector<Image> buffers(count);
    std::vector<int> presentedAt(count, 0); // the swap that presented each buffer; 0: never
    int swaps = 0, back = 0, presented = 0;
    std::vector<std::uint8_t> rubbish(Width * Height * 4, 0x9c);
    m_target->getTexture()->replacePixels(rubbish.data());
    for (int f = 0; f < 40; ++f)
    {
        renderer().setBackBufferAge(presentedAt[back] ? swaps - presentedAt[back] + 1 : 0);
        if (!draw(f))
            continue; // not presented: the same buffer is drawn into next time, as it is
        Image shown = m_target->readPixelsRaw();
        ASSERT_EQ(shown.getData(), expected(sceneAt(f)).getData()) << "frame " << f << ", " << count << " buffers";
        ++presented;
        buffers[back] = shown;
        presentedAt[back] = ++swaps;
        back = (back + 1) % count;
        m_target->getTexture()->replacePixels(buffers[back].isEmpty() ? rubbish.data()
                                                                      : bottomUp(buffers[back]).data());
    }
    EXPECT_GT(presented, 25);
    EXPECT_LT(renderer().getDamagedFractionLastFrame(), 0.5f) << "later frames draw only what changed";
}

INSTANTIATE_TEST_SUITE_P(SwapChains, BufferAge, testing::Values(1, 2, 3, 4));

} // namespace
