/*
 * Checks the picture that a SpriteMask builds by drawing an object into a render texture and then
 * cutting it with the alpha of a mask sprite. The fixture creates both sprites, has the node mask
 * them once and reads pixels back from the stored texture. The tests then vary the mask's alpha
 * and position, repeat the drawing steps in different ways, and swap the parts to check ownership
 * and blend settings. Opaque mask areas make holes; transparent ones leave the object alone.
 */
#include "Classes/kit/SpriteMask.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelProbe.h"

namespace
{

using engine::Color4B;
using engine::Ref;
using testsupport::colorNear;
using testsupport::pixelAtFromBottom;

const Color4B Red{255, 0, 0, 255};
const Color4B Clear{0, 0, 0, 0};

// Builds a one-colour sprite from raw RGBA bytes and centres it on the given point, so a size of
// 100 at x 200 covers x 150 to 250. Nothing here retains the sprite: a caller that needs it past
// the next pool drain must hold a reference.
engine::Sprite* squareSprite(int size, Color4B color, float x, float y)
{
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < size * size; ++i)
        rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
    engine::Sprite* sprite =
        engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(engine::Image(size, size, rgba)));
    sprite->setPosition(x, y);
    return sprite;
}

/// A red 100-point square object at (200, 200) and a 100-point mask of chosen alpha.
class SpriteMaskTest : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        director().getView().setDesignResolutionSize(engine::Size(768, 1024), engine::ResolutionPolicy::ExactFit);
        director().setRenderer(&renderer());
        m_object = squareSprite(100, Red, 200, 200);
        engine::AutoreleasePool::shared().drain(); // so that reference counts below are the holders'
    }
    void TearDown() override
    {
        // The node and sprites go while the renderer and the GL fixture are still up. The base
        // TearDown comes last for the same reason.
        m_node.reset();
        m_mask.reset();
        m_object.reset();
        director().setRenderer(nullptr);
        director().reset();
        GlFixture::TearDown();
    }
    engine::Director& director() { return engine::Director::getInstance(); }

    // Creates the mask sprite and node, masks once and drains the pool, so that the references
    // left are those of the members and of the node. The returned pointer is borrowed from m_node
    // and lasts until that is reset or replaced.
    SpriteMask* maskWith(std::uint8_t maskAlpha, float x, float y)
    {
        m_mask = squareSprite(100, {255, 255, 255, maskAlpha}, x, y);
        m_node = SpriteMask::createMaskForObject(m_object.get(), m_mask.get());
        m_node->mask();
        engine::AutoreleasePool::shared().drain();
        return m_node.get();
    }
    /// The result as stored, bottom-up addressing like drawing: the texture spans the window.
    static Color4B at(SpriteMask* node, int x, int y) { return pixelAtFromBottom(node->getMasked()->newImage(), x, y); }

    Ref<engine::Sprite> m_object;
    Ref<engine::Sprite> m_mask;
    Ref<SpriteMask> m_node;
};

TEST_F(SpriteMaskTest, TransparentMaskLeavesTheObjectAsItIs)
{
    SpriteMask* node = maskWith(0, 200, 200);
    EXPECT_TRUE(colorNear(at(node, 200, 200), Red));
    EXPECT_TRUE(colorNear(at(node, 160, 240), Red));
    // The object ends at x 250, so the texture must still hold its cleared, fully transparent
    // value here. The zero tolerance rules out even a faint trace.
    EXPECT_TRUE(colorNear(at(node, 300, 200), Clear, 0)); // outside the object
}

TEST_F(SpriteMaskTest, OpaqueMaskCoveringTheObjectLeavesNothing)
{
    SpriteMask* node = maskWith(255, 200, 200);
    for (int x : {155, 200, 245})
        EXPECT_TRUE(colorNear(at(node, x, 200), Clear, 0)) << x;
}

TEST_F(SpriteMaskTest, HalfCoveringMaskCutsItsShapeAndShowsOnScreen)
{
    // The mask covers x 200 to 300 and the object x 150 to 250. The overlap, 200 to 250, is cut:
    // 170 stays red and 230 becomes a hole.
    SpriteMask* node = maskWith(255, 250, 200); // covers the object's right half
    EXPECT_TRUE(colorNear(at(node, 170, 200), Red));
    EXPECT_TRUE(colorNear(at(node, 230, 200), Clear, 0));

    // On screen, over a blue layer: red where the object is left, blue through the hole.
    Ref<engine::Node> root = engine::Node::create();
    root->addChild(engine::LayerColor::create({0, 0, 255, 255}));
    root->addChild(node);
    renderer().beginFrame({0, 0, 0, 1});
    root->visit(renderer(), engine::AffineTransform::identity());
    renderer().endFrame();
    engine::Image frame = context().readFrame();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 170, 200), Red, 2));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 230, 200), {0, 0, 255, 255}, 2));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 500, 700), {0, 0, 255, 255}, 2));
}

TEST_F(SpriteMaskTest, MovesShowOnlyAfterMaskingAgain)
{
    SpriteMask* node = maskWith(0, 200, 200);
    // Moving the sprites does not touch the stored texture. The old picture stays at (200, 200)
    // until mask() clears the texture and draws again.
    m_object->setPosition(500, 500);
    m_mask->setPosition(500, 500);
    EXPECT_TRUE(colorNear(at(node, 200, 200), Red));
    EXPECT_TRUE(colorNear(at(node, 500, 500), Clear, 0));
    node->mask();
    EXPECT_TRUE(colorNear(at(node, 200, 200), Clear, 0));
    EXPECT_TRUE(colorNear(at(node, 500, 500), Red));
}

TEST_F(SpriteMaskTest, MaskTwiceGivesTheSamePicture)
{
    // With an opaque object a missing clear would go unnoticed. At half opacity a second layer
    // would raise the stored alpha, and the byte comparison below would fail.
    m_object->setOpacity(128);
    SpriteMask* node = maskWith(0, 200, 200);
    engine::Image once = node->getMasked()->getTarget()->readPixelsRaw();
    node->mask();
    EXPECT_EQ(node->getMasked()->getTarget()->readPixelsRaw().getData(), once.getData());
}

TEST_F(SpriteMaskTest, MaskWithoutClearTwiceDrawsTheObjectOverItself)
{
    m_object->setOpacity(128); // half transparent: a second layer shows
    SpriteMask* node = maskWith(0, 200, 200);
    EXPECT_NEAR(at(node, 200, 200).a, 128, 1);
    node->maskWithoutClear();
    EXPECT_NEAR(at(node, 200, 200).a, 192, 2); // 0.5 + 0.5 * (1 - 0.5)
    node->maskWithoutClear();
    // A third layer adds half of what is still open: 0.75 + 0.5 * 0.25 = 0.875, which is about 223
    // of 255.
    EXPECT_NEAR(at(node, 200, 200).a, 224, 2);
}

TEST_F(SpriteMaskTest, ClearColourAndReDrawMask)
{
    SpriteMask* node = maskWith(0, 200, 200);
    node->maskWithClear(0, 1, 0, 1);
    EXPECT_TRUE(colorNear(at(node, 600, 600), {0, 255, 0, 255}));
    // A new opaque mask over the object's left half, cut from what the texture holds.
    node->setMask(squareSprite(100, {255, 255, 255, 255}, 150, 200));
    // The new mask covers x 100 to 200. It cuts x 170 out, green background included, while 230
    // keeps the red drawn earlier, because this step neither clears the texture nor draws the
    // object again.
    node->reDrawMask();
    EXPECT_TRUE(colorNear(at(node, 170, 200), Clear, 0));
    EXPECT_TRUE(colorNear(at(node, 230, 200), Red));
}

TEST_F(SpriteMaskTest, HoldsItsPartsAndSetsTheirBlendPairs)
{
    auto objectRefs = m_object->getReferenceCount();
    SpriteMask* node = maskWith(0, 200, 200);
    EXPECT_EQ(m_object->getReferenceCount(), objectRefs + 1);
    EXPECT_EQ(node->maskSprite(), m_mask.get());
    EXPECT_EQ(node->getObject(), m_object.get());
    // Zero drops the mask's own colour, and OneMinusSrcAlpha scales what is already there by one
    // minus the mask's alpha. Alpha 255 therefore leaves nothing and alpha 0 changes nothing.
    EXPECT_EQ(m_mask->getBlendFunc(), (engine::BlendFunc{engine::blend::Zero, engine::blend::OneMinusSrcAlpha}));
    engine::RenderTexture* masked = node->getMasked();
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->getChildren()[0], masked);
    EXPECT_EQ(masked->getPosition(), engine::Vec2(384, 512));
    EXPECT_EQ(masked->getPixelsWide(), 768);
    EXPECT_EQ(masked->getSprite()->getBlendFunc(), engine::BlendFunc::straightAlpha());

    // Setting the texture already in use must leave it in place: releasing it before retaining it
    // again could destroy it.
    node->setMasked(masked);
    EXPECT_EQ(node->getMasked(), masked);
    engine::RenderTexture* other = engine::RenderTexture::create(10, 10);
    node->setMasked(other);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->getChildren()[0], other);

    engine::Sprite* newMask = squareSprite(10, Red, 0, 0);
    node->setMask(newMask);
    EXPECT_EQ(newMask->getBlendFunc(), (engine::BlendFunc{engine::blend::Zero, engine::blend::OneMinusSrcAlpha}));
    EXPECT_EQ(m_mask->getReferenceCount(), 1u); // only the test holds the old mask now
}

TEST_F(SpriteMaskTest, RefusesAMissingObjectOrMask)
{
    testsupport::LogCapture log;
    EXPECT_EQ(SpriteMask::createMaskForObject(nullptr, squareSprite(4, Red, 0, 0)), nullptr);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text, "Assert failed: Invalid sprite for object");
    log.clear();
    EXPECT_EQ(SpriteMask::createMaskForObject(m_object.get(), nullptr), nullptr);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text, "Assert failed: Invalid sprite for mask");
}

} // namespace
