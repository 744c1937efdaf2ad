/*
 * Exercises the scene node that owns an off-screen picture: drawing nodes into it, showing it in a
 * frame, reading it back and saving it as PNG. Nodes are drawn between begin, or
 * beginWithoutClear, and end, with the renderer registered at the Director. That renderer, the
 * writable path and the trace sink are shared by the process, so the fixture sets the first two
 * and puts all of them back. Most tests paint solid sprites and probe pixels on each side of an
 * edge.
 */
#include "engine/scene/RenderTexture.h"
#include "engine/core/Ref.h"
#include "engine/core/Trace.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"

#include <filesystem>
#include <fstream>

namespace
{

using engine::Color4B;
using engine::Ref;
using engine::RenderTexture;
using testsupport::colorNear;
using testsupport::pixelAt;
using testsupport::pixelAtFromBottom;

const Color4B Red{255, 0, 0, 255};
const Color4B Green{0, 255, 0, 255};
const Color4B Blue{0, 0, 255, 255};

/// A sprite of one straight colour, `width` x `height` points, centred at (x, y).
engine::Sprite* solidSprite(int width, int height, Color4B color, float x, float y)
{
    // Four bytes per pixel, so the picture is exactly width * height * 4 bytes, the count Image
    // asks for.
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
    engine::Sprite* sprite =
        engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(engine::Image(width, height, rgba)));
    // The position is the sprite's centre: a 6 x 1 sprite that should fill the bottom row goes to
    // (3, 0.5).
    sprite->setPosition(x, y);
    return sprite;
}

class RenderTextureTest : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        // One design point equals one pixel of the 768 x 1024 frame, so the tests use the same
        // numbers for positions and probes.
        engine::Director::getInstance().getView().setDesignResolutionSize(engine::Size(768, 1024),
                                                                          engine::ResolutionPolicy::ExactFit);
        // Render textures find their renderer through the director, not through an argument to
        // begin.
        engine::Director::getInstance().setRenderer(&renderer());
        m_savedWritable = engine::FileUtils::getInstance().getWritablePath();
        m_folder = testsupport::makeTempDir("render-texture");
        engine::FileUtils::getInstance().setWritablePath(m_folder);
    }
    void TearDown() override
    {
        // A test's sink may capture its local variables by reference. They are gone by the time
        // TearDown runs, so the sink must go before anything else can trace.
        engine::Trace::setSink(nullptr);
        engine::FileUtils::getInstance().setWritablePath(m_savedWritable);
        std::filesystem::remove_all(m_folder);
        // The renderer comes from the GL fixture, so the director lets go of it before the base
        // class tears down.
        engine::Director::getInstance().setRenderer(nullptr);
        engine::Director::getInstance().reset();
        GlFixture::TearDown();
    }

    std::string m_folder, m_savedWritable;
};

TEST_F(RenderTextureTest, ClearsAndReadsBackWithRowsTopDown)
{
    Ref<RenderTexture> texture = RenderTexture::create(6, 4);
    EXPECT_EQ(texture->getPixelsWide(), 6);
    EXPECT_EQ(texture->getPixelsHigh(), 4);
    // Outside any frame, as touch handlers draw.
    texture->begin({1, 0, 0, 1});
    texture->visitNode(solidSprite(6, 1, Green, 3, 0.5f)); // the bottom row
    texture->end();
    engine::Image image = texture->newImage();
    ASSERT_EQ(image.getHeight(), 4);
    for (int x = 0; x < 6; ++x)
    {
        EXPECT_TRUE(colorNear(pixelAt(image, x, 0), Red)) << x;
        EXPECT_TRUE(colorNear(pixelAt(image, x, 3), Green)) << x;
    }
    // The clear colour is straight: half-transparent blue reads back as such.
    texture->begin({0, 0, 1, 0.5f});
    texture->end();
    EXPECT_TRUE(colorNear(pixelAt(texture->newImage(), 2, 2), {0, 0, 255, 128}, 1));
}

TEST_F(RenderTextureTest, BeginWithoutClearDrawsOverWhatItHolds)
{
    Ref<RenderTexture> texture = RenderTexture::create(4, 4);
    texture->begin({1, 0, 0, 1});
    texture->end();
    texture->beginWithoutClear();
    // Two wide and centred at x = 1, it covers x from 0 to 2; column 3 has to keep the red of the
    // first pass.
    texture->visitNode(solidSprite(2, 4, Green, 1, 2)); // the left half
    texture->end();
    engine::Image image = texture->newImage();
    EXPECT_TRUE(colorNear(pixelAt(image, 0, 1), Green));
    EXPECT_TRUE(colorNear(pixelAt(image, 3, 1), Red));
}

TEST_F(RenderTextureTest, ColourWriteMaskApplies)
{
    Ref<RenderTexture> texture = RenderTexture::create(4, 4);
    texture->begin({1, 0, 0, 1});
    engine::Sprite* cutter = solidSprite(4, 4, Green, 2, 2);
    // The source adds nothing and what is there is scaled by 1 - source alpha. The sprite is
    // opaque, so the factor is 0 and its green never matters.
    cutter->setBlendFunc({engine::blend::Zero, engine::blend::OneMinusSrcAlpha});
    // Without the mask the same blend would wipe the red too. It is set between begin and end, and
    // lifted again before end.
    renderer().setColorMask({false, false, false, true});
    texture->visitNode(cutter);
    renderer().setColorMask({});
    texture->end();
    // Alpha cut to nothing, colour channels as they were.
    EXPECT_TRUE(colorNear(pixelAt(texture->getTarget()->readPixelsRaw(), 1, 1), {255, 0, 0, 0}, 0));
}

TEST_F(RenderTextureTest, ShowsWhatWasDrawnTheRightWayUpWhereItStands)
{
    Ref<RenderTexture> texture = RenderTexture::create(100, 100);
    texture->begin({1, 0, 0, 1});
    texture->visitNode(solidSprite(100, 50, Green, 50, 25)); // the lower half
    texture->end();
    // The node is centred here, so it covers 334..434 by 462..562, with green up to y = 512. The
    // probes at 480, 545 and 570 hit the green half, the red half and the background above it.
    texture->setPosition(384, 512);
    renderer().beginFrame({0, 0, 0, 1});
    // The target's texture has its bottom row first, so the node has to flip it; if it did not,
    // green and red would change places.
    texture->visit(renderer(), engine::AffineTransform::identity());
    renderer().endFrame();
    engine::Image frame = context().readFrame();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 384, 480), Green));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 384, 545), Red));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 384, 570), {0, 0, 0, 255}));
}

TEST_F(RenderTextureTest, DrawingIntoItDuringAFrameLeavesTheFrameAlone)
{
    Ref<RenderTexture> texture = RenderTexture::create(8, 8);
    renderer().beginFrame({0, 0, 1, 1});
    // Both the clear and the end happen inside an open frame. If the green clear reached the
    // frame, the blue at y = 900 would be lost.
    texture->begin({0, 1, 0, 1});
    texture->end();
    // Drawn after end, it must land in the frame at full scale: 768 x 512 around (384, 256) fills
    // the lower half.
    solidSprite(768, 512, Red, 384, 256)->visit(renderer(), engine::AffineTransform::identity());
    renderer().endFrame();
    engine::Image frame = context().readFrame();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 100, 100), Red));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 100, 900), Blue));
    EXPECT_TRUE(colorNear(pixelAt(texture->newImage(), 4, 4), Green));
}

TEST_F(RenderTextureTest, WindowSizedTextureCoversTheWindow)
{
    Ref<RenderTexture> texture = RenderTexture::createWindowSized();
    EXPECT_EQ(texture->getPixelsWide(), 768);
    EXPECT_EQ(texture->getPixelsHigh(), 1024);
    // The size in points equals the size in pixels here, both taken from the design resolution set
    // in SetUp.
    EXPECT_EQ(texture->getContentSize(), engine::Size(768, 1024));
}

TEST_F(RenderTextureTest, SavesAPngWithAlphaAtomicallyAndTracesIt)
{
    std::vector<std::string> traced;
    engine::Trace::setSink(
        [&](const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            std::string line = type;
            for (const auto& field : fields)
                line += " " + field.key + "=" + field.json;
            traced.push_back(line);
        });
    Ref<RenderTexture> texture = RenderTexture::create(4, 4);
    for (Color4B colour : {Color4B{0, 255, 0, 128}, Color4B{255, 0, 0, 255}})
    {
        // begin takes colour parts from 0 to 1, so the bytes are divided by 255; the clear alone
        // paints the whole picture.
        texture->begin({colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f});
        texture->end();
        // Only the bare name is passed: the file lands in the writable folder that SetUp chose.
        ASSERT_TRUE(texture->saveToFile("Save_Temp.png"));
        engine::Image saved;
        ASSERT_TRUE(saved.loadFile(m_folder + "/Save_Temp.png"));
        EXPECT_TRUE(colorNear(pixelAt(saved, 1, 1), colour, 1)); // each save replaces the last
    }
    // Measured after the loop, so it is the size of the second file and must match the second
    // trace line, not the first.
    std::size_t bytes = std::filesystem::file_size(m_folder + "/Save_Temp.png");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[1], "file name=\"Save_Temp.png\" bytes=" + std::to_string(bytes));
    // Nothing but the picture is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

TEST_F(RenderTextureTest, FailedSaveIsLoggedAndDrawingGoesOn)
{
    // A writable "folder" that is a plain file: nothing can be written below it.
    std::string blocker = m_folder + "/blocker";
    // The temporary stream closes at the end of this statement, so the file exists before the path
    // below it is used. TearDown restores the writable path and removes the file with its folder.
    std::ofstream(blocker) << "x";
    engine::FileUtils::getInstance().setWritablePath(blocker + "/sub");
    Ref<RenderTexture> texture = RenderTexture::create(4, 4);
    testsupport::LogCapture log;
    EXPECT_FALSE(texture->saveToFile("Save_Temp.png"));
    // An ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(log.errors().empty());
    EXPECT_NE(log.errors().back().find("Save_Temp.png"), std::string::npos) << log.errors().back();
    // A failed save must not leave the texture stuck in a drawing state; a full begin and end
    // afterwards still works.
    texture->begin({0, 1, 0, 1});
    texture->end();
    EXPECT_TRUE(colorNear(pixelAt(texture->newImage(), 0, 0), Green));
}

TEST_F(RenderTextureTest, WithoutARendererDrawingIsRefusedWithALogLine)
{
    Ref<RenderTexture> texture = RenderTexture::create(4, 4);
    // Taken away after the texture is made, so only the drawing calls run without a renderer.
    engine::Director::getInstance().setRenderer(nullptr);
    testsupport::LogCapture log;
    texture->begin({0, 1, 0, 1});
    texture->visitNode(solidSprite(4, 4, Red, 2, 2));
    texture->end();
    // One error for three calls: once begin has been refused, visitNode and end do nothing and
    // stay quiet instead of repeating it.
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_FALSE(texture->isDrawing());
    // Neither the green clear nor the red sprite arrived, and the untouched picture can still be
    // read.
    EXPECT_TRUE(colorNear(pixelAt(texture->newImage(), 0, 0), {0, 0, 0, 0}, 0));
}

} // namespace
