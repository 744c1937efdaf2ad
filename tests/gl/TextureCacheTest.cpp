/*
 * Runs the shared texture cache on PNG files in a temporary resource folder, first alone and then
 * under the director's scene changes. A preloaded picture waits as decoded pixels and becomes a
 * texture when addImage asks for it, so isDecodedAhead checks the first state, and textureForKey
 * and getCount the second. The counts rely on a cache that is empty when a test starts. In the
 * preload tests the order of calls carries the meaning: collectPreloads stands for a frame,
 * releaseEarlierPreloads for a scene being shown, and removeUnusedTextures then lets go of the
 * rest.
 */
#include "engine/textures/TextureCache.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "tests/support/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using engine::Ref;
using engine::Texture2D;
using engine::TextureCache;

// Every byte is 200, alpha included, so the picture is one even, partly transparent grey. A 4 x 2
// picture takes 32 bytes.
engine::Image smallPicture(int width, int height)
{
    return engine::Image(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200));
}

// ASSERT_TRUE needs a function that returns void and leaves only that function: after a failed
// write the caller goes on, with the test already marked as failed.
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    ASSERT_TRUE(engine::FileUtils::getInstance().writeFileAtomically(path, bytes));
}

/// A resource folder of its own with a good picture (its name has a space), a corrupt one and
/// two truncated ones.
class TextureCacheTest : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        // Must be read before the root is replaced, since TearDown puts this value back.
        m_savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        m_root = testsupport::makeTempDir("texture-cache");
        engine::FileUtils::getInstance().setResourceRoot(m_root);
        std::vector<std::uint8_t> png = smallPicture(4, 2).encodePng();
        writeBytes(m_root + "/good picture.png", png);
        writeBytes(m_root + "/other.png", smallPicture(2, 2).encodePng());
        writeBytes(m_root + "/corrupt.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
        // A PNG has 8 bytes of signature and 25 of header chunk, so 40 bytes end 7 bytes into the
        // next chunk. With its 12-byte end chunk even the smallest PNG is longer than 40, so the
        // range stays inside the data.
        writeBytes(m_root + "/truncated.png", std::vector<std::uint8_t>(png.begin(), png.begin() + 40));
        // A shipped picture cut inside the chunk after its header: the decoder itself gives no reason.
        std::vector<std::uint8_t> shipped;
        // The resource root already points to the temporary folder, so the shipped picture is
        // named by its full path.
        ASSERT_TRUE(engine::FileUtils::getInstance().readFile(testsupport::resourceDir() + "/quillon.png", shipped));
        writeBytes(m_root + "/quillon.png", std::vector<std::uint8_t>(shipped.begin(), shipped.begin() + 40));
    }
    void TearDown() override
    {
        // The root is restored before its folder is deleted, so it does not point to a folder that
        // is gone.
        engine::FileUtils::getInstance().setResourceRoot(m_savedRoot);
        std::filesystem::remove_all(m_root);
        GlFixture::TearDown();
    }
    TextureCache& cache() { return TextureCache::getInstance(); }
    /// What a sprite of `texture` draws, read back from a target of the texture's size.
    engine::Image drawn(Texture2D* texture)
    {
        // The Ref keeps the target alive until its pixels are read; pushTarget is handed the bare
        // pointer.
        Ref<engine::RenderTarget> target =
            engine::RenderTarget::create(texture->getPixelsWide(), texture->getPixelsHigh());
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        // With the anchor at its corner the sprite starts at the target's origin and covers it
        // exactly.
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        renderer().pushTarget(target.get());
        // The target starts fully transparent, so the result depends on the sprite alone.
        renderer().clear({0, 0, 0, 0});
        sprite->visit(renderer(), engine::AffineTransform::identity());
        renderer().popTarget();
        // Drawing that the renderer may still hold back has to reach the target before the pixels
        // are read.
        renderer().flush();
        return target->readPixelsRaw();
    }

    std::string m_root, m_savedRoot;
};

TEST_F(TextureCacheTest, LoadsAPictureOnceForEverySpellingOfItsName)
{
    Texture2D* texture = cache().addImage("good picture.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(cache().addImage("good picture.png"), texture);
    // The full path and the name relative to the resource root must lead to one entry, which the
    // count of 1 below confirms.
    EXPECT_EQ(cache().addImage(m_root + "/good picture.png"), texture);
    EXPECT_EQ(cache().textureForKey("good picture.png"), texture);
    EXPECT_EQ(cache().getCount(), 1u);
}

TEST_F(TextureCacheTest, BadPicturesGiveThePlaceholderAndOneErrorLineNamingTheFile)
{
    for (const char* name : {"missing.png", "corrupt.png", "truncated.png", "quillon.png"})
    {
        // A fresh capture for each name makes the line counts below apply to that picture alone.
        testsupport::LogCapture log;
        Texture2D* texture = cache().addImage(name);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_TRUE(texture->isPlaceholder()) << name;
        EXPECT_EQ(texture->getPixelsWide(), 32);
        ASSERT_EQ(log.errors().size(), 1u) << name;
        EXPECT_EQ(log.lines().size(), 1u) << name;
        EXPECT_NE(log.errors()[0].find(std::string("Cannot load picture: ") + name), std::string::npos)
            << log.errors()[0];
        EXPECT_EQ(log.errors()[0].find("()"), std::string::npos) << "no reason given: " << log.errors()[0];
        EXPECT_EQ(cache().textureForKey(name), nullptr) << "a bad picture is not cached under its name";
    }
    EXPECT_EQ(cache().getCount(), 0u);
}

// Bad pictures are not cached, so each call meets the damage again. The cache must therefore
// remember that it has reported the file, and know it under both the relative and the full name.
TEST_F(TextureCacheTest, ADamagedPictureIsReportedOnceUnderEverySpelling)
{
    testsupport::LogCapture log;
    for (const std::string& name : {std::string("quillon.png"), m_root + "/quillon.png", std::string("quillon.png")})
        EXPECT_TRUE(cache().addImage(name)->isPlaceholder()) << name;
    EXPECT_EQ(log.errors().size(), 1u) << testing::PrintToString(log.errors());
}

TEST_F(TextureCacheTest, AFixedFileIsSeenOnTheNextLoad)
{
    testsupport::LogCapture log;
    EXPECT_TRUE(cache().addImage("corrupt.png")->isPlaceholder());
    // Overwrites the file under the same name. The width of 3 further down shows that the new
    // bytes were read and no earlier failure was reused.
    writeBytes(m_root + "/corrupt.png", smallPicture(3, 3).encodePng());
    Texture2D* fixed = cache().addImage("corrupt.png");
    EXPECT_FALSE(fixed->isPlaceholder());
    EXPECT_EQ(fixed->getPixelsWide(), 3);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsOnlyTexturesHeldElsewhere)
{
    Ref<Texture2D> held = cache().addImage("good picture.png");
    cache().addImage("other.png");
    // Until the pool is drained it holds a reference to both textures, and "other.png" would still
    // count as used.
    engine::AutoreleasePool::shared().drain(); // the new textures' own references go
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().getCount(), 1u);
    EXPECT_EQ(cache().textureForKey("good picture.png"), held.get());
    EXPECT_EQ(cache().textureForKey("other.png"), nullptr);
}

TEST_F(TextureCacheTest, RemoveOneAndRemoveAll)
{
    // Besides showing that a texture outlives the cache's reference, this keeps the old object's
    // address taken, so the last comparison cannot fail because a new texture landed on it.
    Ref<Texture2D> held = cache().addImage("good picture.png");
    cache().addImage("other.png");
    cache().removeTextureForKey("other.png");
    EXPECT_EQ(cache().textureForKey("other.png"), nullptr);
    EXPECT_EQ(cache().getCount(), 1u);
    cache().removeAllTextures();
    EXPECT_EQ(cache().getCount(), 0u);
    EXPECT_EQ(held->getPixelsWide(), 4) << "a texture used elsewhere outlives the cache's reference";
    EXPECT_NE(cache().addImage("good picture.png"), held.get()) << "a dropped picture is loaded anew";
}

TEST_F(TextureCacheTest, ImagesAddedUnderAKeyReplaceWhatWasThere)
{
    Texture2D* first = cache().addImage(smallPicture(2, 2), "Image_Key");
    Texture2D* second = cache().addImage(smallPicture(5, 1), "Image_Key");
    // The pool has not been drained, so the first texture still exists and the two addresses can
    // be compared.
    EXPECT_NE(first, second);
    EXPECT_EQ(cache().textureForKey("Image_Key"), second);
    EXPECT_EQ(second->getPixelsWide(), 5);
    EXPECT_EQ(cache().getCount(), 1u);
}

TEST_F(TextureCacheTest, UsageReportNamesEveryTextureAndATotal)
{
    cache().addImage("good picture.png");
    cache().addImage(smallPicture(16, 16), "Image_Key");
    // The capture starts after both pictures are loaded, so it holds the report and nothing else.
    testsupport::LogCapture log;
    cache().dumpCachedTextureInfo();
    ASSERT_EQ(log.lines().size(), 3u);
    // The two texture lines are joined so that the test does not depend on which comes first; the
    // total must be the third line.
    std::string all = log.lines()[0].text + log.lines()[1].text;
    EXPECT_NE(all.find("good picture.png"), std::string::npos);
    EXPECT_NE(all.find("\"Image_Key\""), std::string::npos);
    EXPECT_NE(all.find("16x16"), std::string::npos);
    EXPECT_NE(log.lines()[2].text.find("2 textures"), std::string::npos) << log.lines()[2].text;
}

TEST_F(TextureCacheTest, SpriteFramesAreKeptByName)
{
    auto& frames = engine::SpriteFrameCache::getInstance();
    Texture2D* texture = cache().addImage("good picture.png");
    frames.addSpriteFrame(engine::SpriteFrame::create(texture, {1, 0, 2, 2}), "part");
    // After the drain the frame cache's own reference is what keeps the sprite frame alive.
    engine::AutoreleasePool::shared().drain();
    ASSERT_NE(frames.getSpriteFrame("part"), nullptr);
    EXPECT_EQ(frames.getSpriteFrame("part")->getTexture(), texture);
    EXPECT_EQ(frames.getSpriteFrame("part")->getRect(), engine::Rect(1, 0, 2, 2));
    EXPECT_EQ(frames.getSpriteFrame("absent"), nullptr);
    frames.removeSpriteFrame("part");
    EXPECT_EQ(frames.getSpriteFrame("part"), nullptr);
}

} // namespace

namespace
{

// The reference picture is loaded with preloading off. The same picture is then asked for at four
// stages of a preload, and its drawn pixels must match each time.
TEST_F(TextureCacheTest, APictureAskedForBeforeItsPreloadIsDoneIsTheSameAsOneAskedForAfter)
{
    const std::vector<std::string> files = {"good picture.png", "other.png"};
    cache().setPreloading(false);
    engine::Image expected = drawn(cache().addImage("good picture.png"));
    cache().removeAllTextures();
    cache().setPreloading(true);
    using Step = void (*)(TextureCache&);
    // Lambdas that capture nothing convert to plain function pointers, which is why each step gets
    // the cache as an argument.
    const std::pair<const char*, Step> moments[] = {
        {"at once", [](TextureCache&) {}},
        {"after one frame", [](TextureCache& c) { c.collectPreloads(); }},
        {"after every preload", [](TextureCache& c) { c.finishPreloads(); }},
        {"decoded and waiting",
         [](TextureCache& c)
         {
             // The workers finish in their own time, so this turns frame after frame until the
             // decoded picture has been taken in.
             while (!c.isDecodedAhead("good picture.png"))
                 c.collectPreloads();
             EXPECT_EQ(c.textureForKey("good picture.png"), nullptr) << "no texture before it is asked for";
         }},
    };
    for (const auto& [when, step] : moments)
    {
        SCOPED_TRACE(when);
        cache().preload({files[0]});
        step(cache());
        // Asks for the first picture a second time, whatever stage its preload has reached, and
        // for the other one for the first time. The repeated request must do no harm.
        cache().preload(files);
        Texture2D* texture = cache().addImage("good picture.png");
        ASSERT_FALSE(texture->isPlaceholder());
        EXPECT_EQ(drawn(texture).getData(), expected.getData());
        cache().finishPreloads();
        EXPECT_EQ(cache().getCount(), 1u) << "the picture not asked for is no texture";
        EXPECT_TRUE(cache().isDecodedAhead("other.png"));
        EXPECT_EQ(cache().getPendingPreloadCount(), 0u);
        cache().removeAllTextures();
    }
}

// "good picture.png" is asked for before the first release, outlives it because its scene then
// runs, and goes at the second. "other.png" is asked for in the same frame as the first release,
// so only the second counts against it and it stays.
TEST_F(TextureCacheTest, APreloadStaysForTheSceneToComeAndWhileItRunsThenGoes)
{
    cache().preload({"good picture.png"});
    cache().finishPreloads();
    cache().removeUnusedTextures();
    EXPECT_TRUE(cache().isDecodedAhead("good picture.png")) << "it is for a scene to come";
    EXPECT_EQ(cache().getCount(), 0u) << "and takes no texture memory before it is asked for";
    cache().collectPreloads();        // the next frame, in which the scene to come is made
    cache().preload({"other.png"});   // the new scene preloads where it leads
    cache().releaseEarlierPreloads(); // and the director shows it
    cache().removeUnusedTextures();
    EXPECT_TRUE(cache().isDecodedAhead("good picture.png")) << "the scene it is for runs";
    cache().collectPreloads();
    cache().releaseEarlierPreloads(); // that scene leaves
    cache().finishPreloads();
    cache().removeUnusedTextures();
    EXPECT_FALSE(cache().isDecodedAhead("good picture.png"));
    EXPECT_TRUE(cache().isDecodedAhead("other.png"));
}

TEST_F(TextureCacheTest, APreloadNotDoneWhenItsSceneLeavesIsDroppedNotKept)
{
    // A large noisy picture asked for first keeps the workers busy (results are taken in the
    // order asked), so the small one is still waiting when its scene leaves.
    std::vector<std::uint8_t> noise(2048u * 2048u * 4u);
    // The bytes follow from the index, so the picture is the same on each run, yet they vary
    // enough to compress badly. At 2048 x 2048 x 4 it holds 16 MiB.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
    writeBytes(m_root + "/large.png", engine::Image(2048, 2048, std::move(noise)).encodePng());
    cache().preload({"large.png", "good picture.png"});
    cache().collectPreloads();
    cache().releaseEarlierPreloads(); // the scene they were for comes...
    cache().collectPreloads();
    cache().releaseEarlierPreloads(); // ...and goes
    cache().removeUnusedTextures();
    // Checked before any waiting: dropped requests must leave the pending count at once, not when
    // a worker gets to them.
    EXPECT_EQ(cache().getPendingPreloadCount(), 0u);
    // Gives work already under way the chance to end. Without this wait the checks below could
    // pass merely because the decoding was not over yet.
    cache().finishPreloads();
    EXPECT_FALSE(cache().isDecodedAhead("good picture.png")) << "nothing lands after its scene has gone";
    EXPECT_FALSE(cache().isDecodedAhead("large.png"));
}

// A failed preload leaves the report to addImage. "missing.png" is never asked for afterwards, so
// the single error is the one for "corrupt.png".
TEST_F(TextureCacheTest, ABadPreloadIsQuietUntilThePictureIsAskedFor)
{
    testsupport::LogCapture log;
    cache().preload({"corrupt.png", "missing.png"});
    cache().finishPreloads();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(cache().addImage("corrupt.png")->isPlaceholder());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("Cannot load picture: corrupt.png"), std::string::npos);
}

} // namespace

namespace
{

/// The texture cache under the director's scene changes.
class TextureLifetimeTest : public TextureCacheTest
{
protected:
    void SetUp() override
    {
        TextureCacheTest::SetUp();
        // Starts from an empty director. The design size equals the frame size, so one design
        // point is one pixel.
        director().reset();
        director().getView().setDesignResolutionSize(engine::Size(768, 1024), engine::ResolutionPolicy::ExactFit);
        director().setRenderer(&renderer());
        writeBytes(m_root + "/third.png", smallPicture(3, 3).encodePng());
    }
    void TearDown() override
    {
        // Scenes and their textures are let go while the renderer is still set and the graphics
        // context still exists; the base class takes its part down last.
        director().reset();
        director().setRenderer(nullptr);
        TextureCacheTest::TearDown();
    }
    engine::Director& director() { return engine::Director::getInstance(); }
    static engine::Scene* showing(const std::string& file)
    {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Sprite::create(file));
        return scene;
    }
    // One drawn turn of the main loop, a sixtieth of a second long. A scene handed to the director
    // is on screen after it.
    void frame() { director().mainLoop(1.0f / 60.0f, true); }
};

TEST_F(TextureLifetimeTest, ASceneChangeLetsGoOfWhatNeitherTheNewSceneNorItsPreloadsUse)
{
    director().runWithScene(showing("good picture.png"));
    // The first scene has to be on screen before the preloads are asked for, so that they count
    // for the scene after it.
    frame();
    cache().preload({"other.png", "third.png"}); // where the scene leads
    cache().finishPreloads();
    frame();
    // Were "other.png" decoded again when the next scene asks for it, it would be 5 wide.
    writeBytes(m_root + "/other.png", smallPicture(5, 5).encodePng());
    director().replaceScene(showing("other.png"));
    frame();
    EXPECT_EQ(cache().textureForKey("good picture.png"), nullptr) << "only the scene gone showed it";
    Texture2D* shown = cache().textureForKey("other.png");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPixelsWide(), 2) << "the preload is used, not a second decode";
    EXPECT_TRUE(cache().isDecodedAhead("third.png")) << "preloaded for the scene on screen";

    // The second change ends the stay of "third.png": it was kept while the scene it was preloaded
    // for ran, and that scene never used it.
    director().replaceScene(showing("good picture.png"));
    frame();
    EXPECT_EQ(cache().textureForKey("other.png"), nullptr);
    EXPECT_FALSE(cache().isDecodedAhead("third.png"));
    EXPECT_NE(cache().textureForKey("good picture.png"), nullptr);
}

} // namespace

namespace
{

TEST_F(TextureLifetimeTest, APictureOfTheSceneGoneThatTheNewOnePreloadsWaitsDecodedNotAsATexture)
{
    director().runWithScene(showing("good picture.png"));
    frame();
    engine::Scene* next = showing("other.png");
    // At this moment the picture is still a texture shown by the running scene. The request must
    // hold beyond the scene change although the texture itself does not.
    cache().preload({"good picture.png"}); // the new scene may lead back
    director().replaceScene(next);
    frame();
    EXPECT_EQ(cache().textureForKey("good picture.png"), nullptr) << "no scene shows it";
    // The decoding may still be running after the frame, so the test waits for it before asking.
    cache().finishPreloads();
    EXPECT_TRUE(cache().isDecodedAhead("good picture.png"));
}

} // namespace
