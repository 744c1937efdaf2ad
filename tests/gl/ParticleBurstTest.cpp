/*
 * Runs a particle effect through the real director and scene graph, reads the rendered frame back
 * and checks by pixel colour that the stars have spread out around their emitter. The fixture
 * points the shared director and file utilities at the test renderer and resource folder, then
 * puts them back. A copy of the frame is also saved as a picture for a person to look at.
 */
#include "Classes/kit/QelParticle.h"
#include "engine/core/Random.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/support/GlFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace
{

class ParticleBurstTest : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        m_savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        engine::FileUtils::getInstance().setResourceRoot(testsupport::resourceDir());
        director().reset();
        director().getView().setDesignResolutionSize(engine::Size(768, 1024), engine::ResolutionPolicy::ExactFit);
        director().setRenderer(&renderer());
        // A fixed seed gives the burst the same random numbers on each run, so the pixel counts
        // below stay comparable.
        engine::Random::seed(2024);
    }
    void TearDown() override
    {
        // The director is a singleton that outlives the test, so its scene and its renderer
        // pointer go before the base fixture is torn down.
        director().reset();
        director().setRenderer(nullptr);
        engine::FileUtils::getInstance().setResourceRoot(m_savedRoot);
        GlFixture::TearDown();
    }
    engine::Director& director() { return engine::Director::getInstance(); }

    std::string m_savedRoot;
};

/// Where the burst picture is written to be looked at: QUILLON_SCREENSHOTS, else the temporary folder.
std::string screenshotPath()
{
    // The first variable that is set and not empty wins; an empty one counts as unset.
    for (const char* variable : {"QUILLON_SCREENSHOTS", "TMPDIR"})
        if (const char* folder = std::getenv(variable); folder && *folder)
            return std::string(folder) + "/particle_burst.png";
    return "/tmp/particle_burst.png";
}

TEST_F(ParticleBurstTest, CompletionBurstThrowsStarsAllAround)
{
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({127, 211, 247, 255})); // the game's sky
    director().runWithScene(scene);
    QelParticle* stars = QelParticle::particleAdd(scene, "starsExplosion.plist", 384, 512);
    ASSERT_TRUE(stars->isLoaded());
    // A third of a second in: the ring has opened and starts to fall.
    for (int i = 0; i < 20; ++i)
        director().mainLoop(1.0f / 60.0f, false);
    director().drawScene();
    std::string path = screenshotPath();
    ASSERT_TRUE(context().saveScreenshot(path));
    std::cout << "burst screenshot: " << path << "\n";

    // Stars are warm (much more red than the sky) and spread out on every side of the emitter.
    engine::Image frame = context().readFrame();
    // The bounds start inside out, so the first warm pixel sets all four. With no warm pixel, left
    // stays 768 and right stays 0, and the checks below fail.
    int left = 768, right = 0, bottom = 1024, top = 0, warm = 0;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x)
        {
            engine::Color4B p = testsupport::pixelAtFromBottom(frame, x, y);
            // The sky's red is 127, and even white blended half over it reaches only about 191, so
            // 200 keeps the sky and faint edges out.
            if (p.r < 200)
                continue;
            ++warm;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    EXPECT_GT(warm, 2000);
    EXPECT_LT(left, 384 - 60);
    EXPECT_GT(right, 384 + 60);
    EXPECT_LT(bottom, 512 - 60);
    EXPECT_GT(top, 512 + 60);
}

} // namespace
