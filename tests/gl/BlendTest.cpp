#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "tests/support/GlFixture.h"
#include "tests/support/PixelProbe.h"

#include <vector>

namespace
{

using engine::BlendFunc;
using engine::Color4B;
using engine::ColorMask;
using engine::Ref;
using namespace engine::blend;
using testsupport::colorNear;
using testsupport::makeRectQuad;
using testsupport::pixelAt;

/// A 1 x 1 picture in straight alpha, uploaded (and so premultiplied) like any picture file.
Ref<engine::Texture2D> onePixelTexture(Color4B straight)
{
    return engine::Texture2D::createWithImage(engine::Image(1, 1, {straight.r, straight.g, straight.b, straight.a}));
}

/// The vertex colour of a sprite of colour `rgb` at `opacity`, premultiplied as the renderer expects.
Color4B spriteColor(Color4B rgb, std::uint8_t opacity)
{
    return {static_cast<std::uint8_t>(rgb.r * opacity / 255), static_cast<std::uint8_t>(rgb.g * opacity / 255),
            static_cast<std::uint8_t>(rgb.b * opacity / 255), opacity};
}

class Blend : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        m_target = engine::RenderTarget::create(4, 4);
        ASSERT_TRUE(m_target);
    }

    /// Draws one full-target quad into the target and returns its stored (premultiplied) pixel.
    void draw(engine::Texture2D* texture, Color4B vertexColor, BlendFunc blend, ColorMask mask = {})
    {
        renderer().pushTarget(m_target.get());
        renderer().setColorMask(mask);
        renderer().drawQuad(makeRectQuad({0, 0, 4, 4}, vertexColor), texture, blend);
        renderer().setColorMask({});
        renderer().popTarget();
    }
    Color4B stored() const { return pixelAt(m_target->readPixelsRaw(), 1, 1); }

    Ref<engine::RenderTarget> m_target;
};

TEST_F(Blend, DefaultPairComposesPremultipliedPicturesOver)
{
    // A half-transparent white picture over opaque blue: half white, half blue, still opaque.
    m_target->clear({0, 0, 1, 1});
    Ref<engine::Texture2D> halfWhite = onePixelTexture({255, 255, 255, 128});
    draw(halfWhite.get(), {255, 255, 255, 255}, BlendFunc::premultiplied());
    EXPECT_TRUE(colorNear(stored(), {128, 128, 255, 255}));
}

TEST_F(Blend, OpacityGoesThroughThePremultipliedVertexColour)
{
    // A red flat-colour sprite at opacity 128 over opaque blue.
    m_target->clear({0, 0, 1, 1});
    draw(nullptr, spriteColor({255, 0, 0, 255}, 128), BlendFunc::premultiplied());
    EXPECT_TRUE(colorNear(stored(), {128, 0, 127, 255}));
}

struct MaskCase
{
    std::uint8_t maskAlpha;
    std::uint8_t expectedAlpha;
};

class SpriteMaskCut : public Blend, public ::testing::WithParamInterface<MaskCase>
{
};

TEST_P(SpriteMaskCut, MultipliesStoredAlphaByOneMinusMaskAlphaAndKeepsColours)
{
    // The object: an opaque picture. The mask, drawn with only alpha writable and
    // (zero, one minus source alpha), must leave alpha * (1 - mask alpha) and the colours as they were.
    m_target->clear({0, 0, 0, 0});
    Ref<engine::Texture2D> object = onePixelTexture({200, 100, 50, 255});
    draw(object.get(), {255, 255, 255, 255}, BlendFunc::premultiplied());
    Ref<engine::Texture2D> mask = onePixelTexture({30, 60, 90, GetParam().maskAlpha});
    draw(mask.get(), {255, 255, 255, 255}, {Zero, OneMinusSrcAlpha}, {false, false, false, true});
    EXPECT_TRUE(colorNear(stored(), {200, 100, 50, GetParam().expectedAlpha}));
}

INSTANTIATE_TEST_SUITE_P(MaskAlphas, SpriteMaskCut,
                         ::testing::Values(MaskCase{255, 0}, MaskCase{0, 255}, MaskCase{128, 127}, MaskCase{64, 191}));

TEST_F(Blend, ZeroOneMinusSourceAlphaWithAllChannelsErases)
{
    // The eraser brush: everything under it fades by its alpha, colours included.
    m_target->clear({0.8f, 0.4f, 0.2f, 1});
    Ref<engine::Texture2D> dot = onePixelTexture({255, 255, 255, 128});
    draw(dot.get(), {255, 255, 255, 255}, {Zero, OneMinusSrcAlpha});
    EXPECT_TRUE(colorNear(stored(), {102, 51, 25, 127}));
}

struct CutCase
{
    Color4B maskPixel;
    Color4B picturePixel;
    Color4B expectedStraight;
};

class CutToMask : public Blend, public ::testing::WithParamInterface<CutCase>
{
};

TEST_P(CutToMask, PictureTakesTheMaskAlpha)
{
    // The mask drawn (one, zero) then the picture (destination alpha, zero): the picture's colours
    // with the product of both alphas, stored premultiplied, read back straight.
    m_target->clear({0, 0, 0, 0});
    Ref<engine::Texture2D> mask = onePixelTexture(GetParam().maskPixel);
    Ref<engine::Texture2D> picture = onePixelTexture(GetParam().picturePixel);
    draw(mask.get(), {255, 255, 255, 255}, {One, Zero});
    draw(picture.get(), {255, 255, 255, 255}, {DstAlpha, Zero});
    EXPECT_TRUE(colorNear(pixelAt(m_target->readPixels(), 2, 2), GetParam().expectedStraight, 3));
}

INSTANTIATE_TEST_SUITE_P(Alphas, CutToMask,
                         ::testing::Values(CutCase{{9, 9, 9, 255}, {10, 200, 30, 255}, {10, 200, 30, 255}},
                                           CutCase{{9, 9, 9, 0}, {10, 200, 30, 255}, {0, 0, 0, 0}},
                                           CutCase{{250, 250, 250, 128}, {10, 200, 30, 255}, {10, 200, 30, 128}},
                                           CutCase{{0, 0, 0, 255}, {240, 120, 60, 128}, {240, 120, 60, 128}}));

// Opaque drawing goes without blending; these pin down when the result must still blend.
TEST_F(Blend, AFullOpacityQuadInTheSameBatchLeavesATranslucentOneBlended)
{
    m_target->clear({0, 0, 1, 1});
    Ref<engine::Texture2D> red = onePixelTexture({255, 0, 0, 255});
    renderer().pushTarget(m_target.get());
    renderer().drawQuad(makeRectQuad({0, 0, 2, 4}, {255, 255, 255, 255}), red.get(), BlendFunc::premultiplied());
    renderer().drawQuad(makeRectQuad({2, 0, 2, 4}, spriteColor({255, 255, 255, 255}, 128)), red.get(),
                        BlendFunc::premultiplied());
    renderer().popTarget();
    engine::Image pixels = m_target->readPixelsRaw();
    EXPECT_TRUE(colorNear(pixelAt(pixels, 0, 1), {255, 0, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(pixels, 3, 1), {128, 0, 127, 255}));
}

TEST_F(Blend, APictureIsOpaqueOnlyWhileEveryRowItWasLastSentIsOpaque)
{
    const std::vector<std::uint8_t> opaqueRow = {255, 0, 0, 255, 255, 0, 0, 255};
    const std::vector<std::uint8_t> halfRow = {255, 0, 0, 255, 128, 0, 0, 128};
    Ref<engine::Texture2D> picture = engine::Texture2D::createForRows(2, 2, {}, "rows");
    ASSERT_TRUE(picture);
    ASSERT_TRUE(picture->uploadRows(0, 1, opaqueRow.data()));
    EXPECT_FALSE(picture->isOpaque()) << "a row not sent yet";
    ASSERT_TRUE(picture->uploadRows(1, 1, opaqueRow.data()));
    EXPECT_TRUE(picture->isOpaque());
    ASSERT_TRUE(picture->uploadRows(1, 1, halfRow.data()));
    EXPECT_FALSE(picture->isOpaque()) << "a row sent again with a translucent texel";
    std::vector<std::uint8_t> whole = opaqueRow;
    whole.insert(whole.end(), opaqueRow.begin(), opaqueRow.end());
    ASSERT_TRUE(picture->replacePixels(whole.data()));
    EXPECT_TRUE(picture->isOpaque());
    EXPECT_FALSE(engine::RenderTarget::create(2, 2)->getTexture()->isOpaque()) << "a render target shows anything";

    // Drawn at full opacity, the translucent texel still lets the blue show.
    m_target->clear({0, 0, 1, 1});
    ASSERT_TRUE(picture->uploadRows(0, 1, halfRow.data()));
    picture->setAliasTexParameters();
    draw(picture.get(), {255, 255, 255, 255}, BlendFunc::premultiplied());
    engine::Image pixels = m_target->readPixelsRaw();
    EXPECT_TRUE(colorNear(pixelAt(pixels, 3, 0), {128, 0, 127, 255})) << "the translucent texel, top right";
    EXPECT_TRUE(colorNear(pixelAt(pixels, 0, 0), {255, 0, 0, 255}));
}

TEST_F(Blend, OneZeroReplacesWhatIsThere)
{
    m_target->clear({1, 1, 1, 1});
    Ref<engine::Texture2D> clear = onePixelTexture({255, 0, 0, 0});
    draw(clear.get(), {255, 255, 255, 255}, {One, Zero});
    EXPECT_TRUE(colorNear(stored(), {0, 0, 0, 0}));
}

TEST_F(Blend, ColourMaskWritesOnlyTheEnabledChannels)
{
    m_target->clear({0.2f, 0.4f, 0.6f, 0.8f});
    draw(nullptr, {255, 255, 255, 255}, {One, Zero}, {true, false, false, false});
    EXPECT_TRUE(colorNear(stored(), {255, 102, 153, 204}));
    EXPECT_EQ(renderer().getColorMask(), ColorMask());
}

} // namespace
