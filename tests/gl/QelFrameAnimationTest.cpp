/*
 * Runs a frame animation on a sprite by hand, one step at a time, and checks which texture the
 * sprite shows. The fixture points the shared FileUtils at a temporary resource folder with two
 * pictures of different sizes. The animation is built from a list of file names, one of which does
 * not exist, then started on the sprite and stepped past its end.
 */
#include "Classes/kit/QelFrameAnimation.h"
#include "Classes/kit/QelArray.h"
#include "Classes/kit/QelString.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "tests/support/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{

class QelFrameAnimationTest : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        // FileUtils is shared by the whole process, so the old root is kept here and put back in
        // TearDown for the tests that follow.
        m_savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        m_root = testsupport::makeTempDir("qel-frames");
        engine::FileUtils::getInstance().setResourceRoot(m_root);
        writePicture("frame 1.png", 4, 2);
        writePicture("frame 2.png", 8, 8);
    }
    void TearDown() override
    {
        engine::FileUtils::getInstance().setResourceRoot(m_savedRoot);
        std::filesystem::remove_all(m_root);
        GlFixture::TearDown();
    }
    void writePicture(const std::string& name, int width, int height)
    {
        // Four bytes per pixel, all of the same value; only the sizes of the pictures matter.
        engine::Image image(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 90));
        // A failed ASSERT in a helper returns from the helper only; the failure is recorded but
        // the caller carries on.
        ASSERT_TRUE(engine::FileUtils::getInstance().writeFileAtomically(m_root + "/" + name, image.encodePng()));
    }
    static QelArray* names(std::initializer_list<const char*> files)
    {
        QelArray* array = engine::autoreleased(new QelArray());
        for (const char* file : files)
        {
            QelString* name = QelString::string(file);
            array->setObject(name);
            // Drops the helper's own reference once the array has the name; the array itself is
            // autoreleased, so callers do not release it.
            name->release();
        }
        return array;
    }

    std::string m_root, m_savedRoot;
};

TEST_F(QelFrameAnimationTest, SwapsTexturesInTheSpritesRectangleAndKeepsTheLast)
{
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create("frame 1.png");
    engine::Texture2D* first = sprite->getTexture();
    testsupport::LogCapture log;
    engine::Ref<engine::FrameAnimation> play =
        QelFrameAnimation::applyFrame(0.1f, names({"frame 2.png", "frame 1.png", "no such frame.png"}));
    // Three names at 0.1 s each; the missing one still takes its share of the time.
    EXPECT_FLOAT_EQ(play->getDuration(), 0.3f);
    ASSERT_EQ(log.errors().size(), 1u) << "the missing frame is named once, when the animation is made";
    EXPECT_NE(log.errors()[0].find("no such frame.png"), std::string::npos);

    play->startWithTarget(sprite.get());
    // A step of no time already shows the first name in the list.
    play->step(0);
    engine::Texture2D* second = engine::TextureCache::getInstance().textureForKey("frame 2.png");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(sprite->getTexture(), second);
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 4, 2)) << "drawn in the old rectangle";
    // Six steps of 1/60 s make 0.1 s, the start of the second frame, whose file is the one the
    // sprite began with.
    for (int frame = 0; frame < 6; ++frame)
        play->step(1.0f / 60);
    EXPECT_EQ(sprite->getTexture(), first);
    // Twelve more steps bring the total to 18/60 = 0.3 s, the full duration, so the animation is
    // done.
    for (int frame = 0; frame < 12; ++frame)
        play->step(1.0f / 60);
    EXPECT_TRUE(play->isDone());
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder()) << "a missing frame shows the placeholder and stays last";
    // The 8 x 8 picture and the placeholder have both been shown by now, yet the size is still
    // that of the first picture.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 2));
}

} // namespace
