/*
 * Checks the particle node on a real description file from the resource folder rather than on
 * generated data. The tests cover placing it in a parent, reading back the properties set through
 * its apply methods, and the state it keeps after a refused change.
 */
#include "Classes/kit/QelParticle.h"
#include "engine/core/Ref.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/support/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

namespace
{

class QelParticleTest : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        // The root is shared state: it is saved here, and TearDown restores it after resetting the
        // director, which is shared as well.
        m_savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        engine::FileUtils::getInstance().setResourceRoot(testsupport::resourceDir());
    }
    void TearDown() override
    {
        engine::Director::getInstance().reset();
        engine::FileUtils::getInstance().setResourceRoot(m_savedRoot);
        GlFixture::TearDown();
    }

    std::string m_savedRoot;
};

TEST_F(QelParticleTest, ParticleAddPlacesTheSystemInItsParent)
{
    engine::Ref<engine::Node> parent = engine::Node::create();
    QelParticle* stars = QelParticle::particleAdd(parent.get(), "starsExplosion.plist", 120, 340);
    EXPECT_EQ(stars->getParent(), parent.get());
    EXPECT_EQ(stars->fetchPosition(), engine::Vec2(120, 340));
    EXPECT_TRUE(stars->isLoaded());
    EXPECT_EQ(stars->getDescriptionFile(), "starsExplosion.plist");
    // A null parent is allowed and gives a loaded system attached to nothing, which the other
    // tests rely on.
    EXPECT_EQ(QelParticle::particleAdd(nullptr, "starsExplosion.plist", 0, 0)->getParent(), nullptr);
}

TEST_F(QelParticleTest, FetchHiddenAnswersWhetherItIsHidden)
{
    QelParticle* stars = QelParticle::particleAdd(nullptr, "starsExplosion.plist", 0, 0);
    EXPECT_FALSE(stars->fetchHidden());
    stars->applyHidden(true);
    EXPECT_TRUE(stars->fetchHidden());
    // Hidden is the reverse of visible, so both getters are checked to catch a flipped sign.
    EXPECT_FALSE(stars->isVisible());
    stars->applyRotation(-10);
    // A negative angle comes back as it was set, not wrapped to 350.
    EXPECT_EQ(stars->fetchRotation(), -10);
    stars->applyScaleX(0.5f);
    EXPECT_EQ(stars->fetchScaleX(), 0.5f);
}

TEST_F(QelParticleTest, ParticleChangeFailsTheAssertionAndChangesNothing)
{
    QelParticle* stars = QelParticle::particleAdd(nullptr, "starsExplosion.plist", 0, 0);
    engine::Texture2D* texture = stars->getTexture();
    // Set up after the system is loaded, so the first captured line can only come from the change
    // below.
    testsupport::LogCapture log;
    stars->particleChange("Light_Particals.plist");
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text, "Assert failed: QelParticle: particle change not implemented.");
    // The call returns after logging, so the texture, file name and particle count can be compared
    // with those from before it.
    EXPECT_EQ(stars->getTexture(), texture);
    EXPECT_EQ(stars->getDescriptionFile(), "starsExplosion.plist");
    EXPECT_EQ(stars->getTotalParticles(), 400u);
}

} // namespace
