// The main menu's more button leads to the platform's cross-promotion; where the platform side
// has none, the button would pulse to invite a tap that does nothing.

#include "Classes/front/HelloWorld.h"
#include "Classes/platform/demoClass.h"
#include "engine/services/PlatformCalls.h"
#include "tests/scenarios/FrameStage.h"

namespace
{

using namespace testsupport;

/// The stage's headless host answers every platform method; each case says whether "showMore"
/// is among them, and the host's answer comes back afterwards.
class MoreButtonTest : public FrameStageTest
{
protected:
    void offerPromotion(bool offered)
    {
        auto& calls = engine::PlatformCalls::getInstance();
        if (offered)
            calls.registerStaticMethod(QelPlatform::ActivityClass, "showMore", QelPlatform::ActivitySignature,
                                       [](const std::vector<engine::PlatformArgument>&) {});
        else
            calls.unregisterStaticMethod(QelPlatform::ActivityClass, "showMore", QelPlatform::ActivitySignature);
    }
    void TearDown() override
    {
        offerPromotion(true);
        FrameStageTest::TearDown();
    }
};

TEST_F(MoreButtonTest, ShowsOnlyWhereThePlatformSideHasPromotion)
{
    for (bool offered : {false, true})
    {
        SCOPED_TRACE(offered);
        offerPromotion(offered);
        enter<HelloWorld>();
        frames(100);
        EXPECT_EQ(menusShowing(m_layer, "more.png").size(), offered ? 1u : 0u);
        EXPECT_EQ(menusShowing(m_layer, "sound-on_main.png").size(), 1u);
    }
}

} // namespace
