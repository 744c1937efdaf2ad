// A picture's fully transparent margins are not drawn; what shows of it must stay where it is.

#include "engine/core/Ref.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "tests/support/GlFixture.h"
#include "tests/support/PixelProbe.h"

#include <vector>

namespace
{

using engine::Color4B;
using testsupport::pixelAt;

class TransparentMargin : public testsupport::GlFixture
{
};

TEST_F(TransparentMargin, OnlyTheVisibleBlockOfAPictureLandsAndExactlyWhereItIs)
{
    // 8 x 8, transparent but for a red block at columns 3 and 4 of rows 1 and 2 (from the top),
    // drawn a texel to a pixel over blue.
    std::vector<std::uint8_t> rgba(8 * 8 * 4, 0);
    for (int y = 1; y <= 2; ++y)
        for (int x = 3; x <= 4; ++x)
        {
            std::uint8_t* p = &rgba[(y * 8 + x) * 4];
            p[0] = 255, p[3] = 255;
        }
    engine::Ref<engine::Texture2D> picture = engine::Texture2D::createWithImage(engine::Image(8, 8, rgba));
    engine::Ref<engine::RenderTarget> target = engine::RenderTarget::create(8, 8);
    ASSERT_TRUE(picture && target);
    target->clear({0, 0, 1, 1});
    renderer().pushTarget(target.get());
    renderer().drawQuad(testsupport::makeRectQuad({0, 0, 8, 8}, {255, 255, 255, 255}), picture.get(),
                        engine::BlendFunc::premultiplied());
    renderer().popTarget();
    engine::Image pixels = target->readPixelsRaw();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
        {
            bool red = y >= 1 && y <= 2 && x >= 3 && x <= 4;
            EXPECT_TRUE(testsupport::colorNear(pixelAt(pixels, x, y),
                                               red ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255}, 0))
                << "at (" << x << ", " << y << ")";
        }
}

} // namespace
