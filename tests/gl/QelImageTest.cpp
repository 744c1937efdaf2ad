/*
 * Checks that image nodes and image buttons take their place, size and texture rectangle from what
 * they are made of. The fixture writes a 4 x 2 and an 8 x 8 picture into a temporary resource
 * folder, and the tests load them by bare file name through the shared root. The two sizes differ
 * so that a test can tell whether a change of picture also changed the rectangle: for an image it
 * does not, for a button's normal picture it does.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelButtonImage.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "tests/support/GlFixture.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <vector>

namespace
{

void writePicture(const std::string& path, int width, int height)
{
    // One value fills all four channels of each pixel, since these tests look at geometry and
    // never at colour.
    engine::Image image(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 180));
    ASSERT_TRUE(engine::FileUtils::getInstance().writeFileAtomically(path, image.encodePng()));
}

/// A resource folder of its own with a small and a larger picture.
class QelImageTest : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        m_savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        m_root = testsupport::makeTempDir("qel-image");
        engine::FileUtils::getInstance().setResourceRoot(m_root);
        // Written with full paths but loaded as "small.png", which works because the root was set
        // just before.
        writePicture(m_root + "/small.png", 4, 2);
        writePicture(m_root + "/big face.png", 8, 8);
    }
    void TearDown() override
    {
        // The root goes back before the folder is deleted, so FileUtils is not left pointing at a
        // folder that is gone.
        engine::FileUtils::getInstance().setResourceRoot(m_savedRoot);
        std::filesystem::remove_all(m_root);
        GlFixture::TearDown();
    }

    std::string m_root, m_savedRoot;
};

TEST_F(QelImageTest, ImageAddPlacesThePictureInItsParent)
{
    // adopt takes over the reference that new creates, so the parent is freed when the Ref goes
    // out of scope.
    engine::Ref<engine::Node> parent = engine::Ref<engine::Node>::adopt(new engine::Node());
    QelImage* image = QelImage::imageAdd(parent.get(), "small.png", 10, 20);
    EXPECT_EQ(image->getParent(), parent.get());
    EXPECT_EQ(image->fetchPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(image->getZOrder(), 0);
    EXPECT_EQ(image->fetchTag(), engine::Node::InvalidTag);
    EXPECT_EQ(image->fetchWidth(), 4);
    EXPECT_EQ(image->fetchHeight(), 2);
    // Leaving out the position means (0, 0); leaving out the parent as well gives an image
    // attached to nothing.
    EXPECT_EQ(QelImage::imageAdd(parent.get(), "small.png")->fetchPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(QelImage::imageAdd("small.png")->getParent(), nullptr);
}

TEST_F(QelImageTest, ImageChangeWithALargerPictureKeepsTheOldRectangle)
{
    QelImage* image = QelImage::imageAdd("small.png");
    image->imageChange("big face.png");
    // Asking the cache for the same file must return the very same texture object, so comparing
    // pointers is enough.
    EXPECT_EQ(image->getTexture(), engine::TextureCache::getInstance().addImage("big face.png"));
    EXPECT_EQ(image->getTextureRect(), engine::Rect(0, 0, 4, 2));
    EXPECT_EQ(image->getContentSize(), engine::Size(4, 2));
    // Only the top-left 4 x 2 pixels of the 8 x 8 picture are drawn.
    engine::Quad quad = image->makeQuad(engine::AffineTransform::identity());
    // Texture coordinates are fractions of the new texture: 4 / 8 = 0.5 across and 2 / 8 = 0.25
    // down. v grows downwards from the top edge, so the bottom corner holds the larger value.
    EXPECT_FLOAT_EQ(quad.tr.u, 0.5f);
    EXPECT_FLOAT_EQ(quad.bl.v, 0.25f);
}

TEST_F(QelImageTest, PicturesFromSpriteFrames)
{
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage("big face.png");
    // The rectangle starts away from the corner and is not square, so a lost offset or swapped
    // sides would be noticed.
    engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, engine::Rect(2, 2, 3, 5));
    QelImage* image = QelImage::imageAddWithSpriteFrame(frame);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getTextureRect(), engine::Rect(2, 2, 3, 5));
    EXPECT_EQ(image->getContentSize(), engine::Size(3, 5));

    // No file called eye_1.png is written to the folder, so the lookup by name below can only be
    // answered by this cache entry.
    engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, "eye_1.png");
    QelImage* named = QelImage::imageAddWithSpriteFrameName("eye_1.png");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getTextureRect(), engine::Rect(2, 2, 3, 5));
}

TEST_F(QelImageTest, ButtonsTakeTheSizeOfTheirNormalPicture)
{
    QelButtonImage* button = QelButtonImage::imageAdd("small.png", "big face.png");
    EXPECT_EQ(button->fetchWidth(), 4);
    // Unlike imageChange, this resizes: the width goes from 4 to 8.
    button->changeNormalImage("big face.png");
    EXPECT_EQ(button->fetchWidth(), 8);
    // One child for the normal picture and one for the selected; a third would mean the old
    // picture was still attached.
    EXPECT_EQ(button->getChildrenCount(), 2u) << "the old normal picture is gone";
    button->changeSelectedImage("small.png");
    EXPECT_EQ(button->getChildrenCount(), 2u);
    // The selected picture is now 4 wide, but the button keeps following the normal one.
    EXPECT_EQ(button->fetchWidth(), 8);
}

} // namespace
