#include "engine/grid/PageTurn3D.h"
#include "engine/render/GLResource.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "tests/support/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using engine::Color4B;
using engine::GLResource;
using engine::Image;
using engine::Size;
using engine::Sprite;
using engine::TextureCache;
using testsupport::colorNear;
using testsupport::pixelAtFromBottom;

const Color4B Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

/// A 64 x 64 picture whose quadrants differ, with a soft alpha edge, so that a texture made
/// again from the wrong rows, without premultiplying or with the wrong filter shows.
Image quadrants()
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            Color4B c = y < 32 ? (x < 32 ? Red : Green) : (x < 32 ? Blue : White);
            auto alpha = static_cast<std::uint8_t>(x == 0 || y == 0 ? 128 : 255);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, alpha});
        }
    return Image(64, 64, rgba);
}

/// Two pixels, red and blue: drawn large, nearest sampling gives a hard edge, linear a blend.
Image twoPixels()
{
    return Image(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
}

/// The director runs a scene holding one of each kind of GL resource the game makes: a picture
/// file, a picture given as an image (embedded particle pictures), the placeholder of a missing
/// file, an aliased texture, a render texture that was drawn into, and a picture being turned
/// over like a page (a grid capture).
class ContextLoss : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        m_savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        m_root = testsupport::makeTempDir("context-loss");
        engine::FileUtils::getInstance().setResourceRoot(m_root);
        ASSERT_TRUE(quadrants().savePng(m_root + "/quadrants.png"));
        director().reset();
        director().getView().setDesignResolutionSize(Size(768, 1024), engine::ResolutionPolicy::ExactFit);
        director().setRenderer(&renderer());
        director().runWithScene(engine::Scene::create());
        director().mainLoop(1.0f / 60, false);
    }
    void TearDown() override
    {
        director().reset();
        director().setRenderer(nullptr);
        engine::FileUtils::getInstance().setResourceRoot(m_savedRoot);
        std::filesystem::remove_all(m_root);
        GlFixture::TearDown();
    }

    engine::Director& director() { return engine::Director::getInstance(); }
    engine::Scene* scene() { return director().getRunningScene(); }

    Sprite* place(Sprite* sprite, float x, float y, float scale)
    {
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        scene()->addChild(sprite);
        return sprite;
    }

    void buildScene()
    {
        scene()->addChild(engine::LayerColor::create(Color4B{40, 60, 80, 255}));
        place(Sprite::create("quadrants.png"), 120, 900, 2);
        place(Sprite::createWithTexture(TextureCache::getInstance().addImage(quadrants(), "embedded picture")), 320,
              900, 1.5f);
        place(Sprite::create("no such picture.png"), 520, 900, 3);
        engine::Texture2D* crisp = TextureCache::getInstance().addImage(twoPixels(), "crisp");
        crisp->setAliasTexParameters();
        place(Sprite::createWithTexture(crisp), 660, 900, 40);

        engine::RenderTexture* painted = engine::RenderTexture::create(200, 200);
        engine::Ref<Sprite> brush = Sprite::create("quadrants.png");
        brush->setPosition(70, 120);
        painted->begin({0, 0, 0, 0});
        painted->visitNode(brush.get());
        painted->end();
        painted->setPosition(150, 600);
        scene()->addChild(painted);

        Sprite* page = place(Sprite::create("quadrants.png"), 500, 400, 4);
        page->runAction(engine::PageTurn3D::create(1, Size(24, 32)));
        for (int i = 0; i < 30; ++i) // halfway through the turn
            director().mainLoop(1.0f / 60, false);
    }

    Image drawnFrame()
    {
        director().drawScene();
        return context().readFrame();
    }

    /// What a host does when the context goes and comes back; the old context's objects go
    /// with it, as on a phone or after a GPU reset.
    void loseAndRestore()
    {
        GLResource::contextLost();
        ASSERT_TRUE(context().replaceContext());
        GLResource::contextRestored();
    }

    std::string m_root, m_savedRoot;
};

TEST_F(ContextLoss, EveryKindOfPictureIsDrawnAsBeforeOnceTheContextIsBack)
{
    buildScene();
    Image before = drawnFrame();
    ASSERT_TRUE(colorNear(pixelAtFromBottom(before, 100, 640), Red, 2)) << "the render texture holds its painting";
    testsupport::LogCapture log;
    GLResource::preserveContents(); // the application went to the background first
    loseAndRestore();
    Image after = drawnFrame();
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
    ASSERT_EQ(after.getWidth(), before.getWidth());
    int differing = 0;
    for (std::size_t i = 0; i < before.getData().size(); ++i)
        differing += before.getData()[i] != after.getData()[i];
    EXPECT_EQ(differing, 0) << "bytes that differ after the restore";
    if (differing)
        after.savePng(m_root + "/../context-loss-after.png");
}

TEST_F(ContextLoss, ARenderTextureDrawnSinceItWasPreservedComesBackEmptyNotStale)
{
    engine::Ref<engine::RenderTexture> painted = engine::RenderTexture::create(64, 64);
    painted->clear({1, 0, 0, 1});
    GLResource::preserveContents();
    painted->clear({0, 1, 0, 1}); // the copy no longer says what the texture holds
    loseAndRestore();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(painted->newImage(), 32, 32), Color4B{0, 0, 0, 0}));
}

TEST_F(ContextLoss, PicturesLoadedWhileTheContextIsLostAreMadeWhenItIsBack)
{
    testsupport::LogCapture log;
    GLResource::contextLost();
    Sprite* late = place(Sprite::create("quadrants.png"), 384, 512, 2);
    engine::Ref<engine::RenderTexture> target = engine::RenderTexture::create(32, 32);
    director().drawScene(); // a frame while lost draws nothing and fails nowhere
    EXPECT_FALSE(late->getTexture()->isPlaceholder());
    EXPECT_EQ(late->getTexture()->getName(), 0u);
    ASSERT_TRUE(context().replaceContext());
    GLResource::contextRestored();
    Image frame = drawnFrame();
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 384 - 32, 512 + 32), Red, 2));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, 384 + 32, 512 - 32), White, 2));
    target->clear({0, 0, 1, 1});
    EXPECT_TRUE(colorNear(pixelAtFromBottom(target->newImage(), 16, 16), Blue, 1));
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
}

} // namespace
