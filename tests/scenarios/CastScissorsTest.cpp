// The scissors through real frames: a drag from the knife snips with a looping sound and fades
// the large cast only while the scissors are over it; lifting the finger silences them; the
// fiftieth fade is the last and the next snip cuts the cast off for good.

#include "Classes/phases/phase5/CastScissors.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase5/CastColouringView.h"
#include "Classes/state/GameState.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "tests/scenarios/CastStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelProbe.h"

namespace
{

using testsupport::picturesShowing;

const engine::Vec2 kKnife{568, 110};
/// Over the large cast, and far from it, for the scissors' box.
const engine::Vec2 kOverCast{568, 300};
const engine::Vec2 kOffCast{700, 900};

class CastScissorsTest : public testsupport::CastStage
{
protected:
    void SetUp() override
    {
        CastStage::SetUp();
        openView();
        m_effects.clear();
    }
    /// The finger goes down on the knife and leaves it, which brings the scissors out.
    void takeScissors()
    {
        down(kKnife.x, kKnife.y);
        move(kOverCast.x, kOverCast.y);
    }
    /// `count` moves over the cast, back and forth a point at a time.
    void snip(int count)
    {
        for (int i = 0; i < count; ++i)
            move(kOverCast.x + static_cast<float>(i % 2), kOverCast.y);
    }
    int castOpacity() const { return view().bigCast()->getOpacity(); }
    const CastState& cast() const { return castScene()->castState(); }
    /// The picture the knife shows now.
    std::string knifePicture() const
    {
        for (engine::Node* picture : view().knifeItem()->getChildren())
            if (picture->isVisible())
                return picture->getDescriptionFile();
        return {};
    }
};

TEST_F(CastScissorsTest, ADragFromTheKnifeSnipsAndFadesTheCastOnlyWhileOverIt)
{
    testsupport::LogCapture log;
    takeScissors();
    EXPECT_EQ(cast().scissor_mode, 1);
    EXPECT_EQ(effectCount("play", "Scissor.m4a"), 1);
    EXPECT_TRUE(m_effects.back().loop);
    EXPECT_EQ(knifePicture(), "playarea_button_0.png");
    EXPECT_EQ(log.lines().front().text, "Scissor_SelectedScissor_SelectedScissor_Selected");
    // The move that brought them out already snipped once.
    EXPECT_EQ(castOpacity(), 250);
    snip(4);
    EXPECT_EQ(castOpacity(), 230);
    move(kOffCast.x, kOffCast.y);
    EXPECT_EQ(castScene()->castScissors()->scissors()->getPosition(), kOffCast);
    EXPECT_EQ(castOpacity(), 230);

    up(kOffCast.x, kOffCast.y);
    EXPECT_EQ(cast().scissor_mode, 0);
    EXPECT_EQ(effectCount("stop", "Scissor.m4a"), 1);
    EXPECT_EQ(castScene()->castScissors()->scissors()->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(knifePicture(), "knife.png");
    // The fading so far stays; a new touch that does not start at the knife cuts nothing.
    stroke(kOverCast, {kOverCast.x, kOverCast.y + 20});
    EXPECT_EQ(castOpacity(), 230);
}

TEST_F(CastScissorsTest, ATapOnTheKnifeShowsTheScissorsSnippingForAMoment)
{
    QelImage* scissors = castScene()->castScissors()->scissors();
    tap(kKnife.x, kKnife.y);
    frames(30);
    EXPECT_TRUE(scissors->isVisible());
    EXPECT_LT(scissors->getPosition().distance(kKnife), 120) << "out of the knife, above it";
    EXPECT_EQ(effectCount("play", "Scissor.m4a"), 1);
    EXPECT_EQ(effectCount("stop", "Scissor.m4a"), 0);
    EXPECT_EQ(castOpacity(), 255) << "a tap cuts nothing";
    ASSERT_GT(framesUntil([&] { return scissors->getPosition() == engine::Vec2(10000, 10000); }, 120), 0);
    EXPECT_EQ(effectCount("stop", "Scissor.m4a"), 1);
    EXPECT_EQ(knifePicture(), "knife.png");

    // Then dragged from the knife, they snip as ever.
    takeScissors();
    EXPECT_EQ(castOpacity(), 250);
    up(kOverCast.x, kOverCast.y);
    EXPECT_EQ(effectCount("stop", "Scissor.m4a"), 2);
}

TEST_F(CastScissorsTest, ADragFromTheKnifeWhileTheTappedScissorsShowTakesThem)
{
    QelImage* scissors = castScene()->castScissors()->scissors();
    tap(kKnife.x, kKnife.y);
    frames(10);
    takeScissors();
    frames(90);
    EXPECT_EQ(scissors->getPosition(), kOverCast) << "the tap's going back is over";
    EXPECT_EQ(cast().scissor_mode, 1);
    up(kOverCast.x, kOverCast.y);
    EXPECT_EQ(effectCount("play", "Scissor.m4a"), effectCount("stop", "Scissor.m4a"));
}

TEST_F(CastScissorsTest, ThePaintFadesWithTheCast)
{
    pickBottle(4);
    stroke({321, 365}, {441, 365});
    frames(120); // the star trail's sparkles are gone
    auto paintShown = [&]
    {
        engine::Image shown = screen();
        return testsupport::pixelAtFromBottom(shown, static_cast<int>(testsupport::kCastMiddle.x),
                                              static_cast<int>(testsupport::kCastMiddle.y));
    };
    ASSERT_TRUE(testsupport::colorNear(paintShown(), testsupport::kRed, 2));
    takeScissors();
    snip(30);
    move(kOffCast.x, kOffCast.y);
    ASSERT_EQ(castOpacity(), 100);
    EXPECT_FALSE(testsupport::colorNear(paintShown(), testsupport::kRed, 60)) << "the paint fades too";
    up(kOffCast.x, kOffCast.y);
    erase();
    EXPECT_EQ(view().strokes()->getSprite()->getOpacity(), 255) << "the eraser starts afresh at full strength";
}

TEST_F(CastScissorsTest, TheEraserBringsTheCastBackAtFullStrength)
{
    takeScissors();
    snip(9);
    up(kOverCast.x, kOverCast.y);
    ASSERT_EQ(castOpacity(), 205);
    erase();
    EXPECT_EQ(castOpacity(), 255);
}

TEST_F(CastScissorsTest, AfterFiftyFadesTheNextSnipCutsTheCastOffForGood)
{
    takeScissors();
    snip(49);
    ASSERT_EQ(castOpacity(), 5);
    EXPECT_EQ(cast().cut_done, 0);
    snip(1);
    EXPECT_EQ(cast().cut_done, 1);
    EXPECT_EQ(cast().scissor_mode, 0);
    EXPECT_FALSE(view().bigCast()->isVisible());
    EXPECT_FALSE(patientCast()->isVisible());
    EXPECT_EQ(view().strokes(), nullptr);
    EXPECT_EQ(Crop_Bg_Belt, nullptr);
    EXPECT_EQ(picturesShowing(m_layer, "starsExplosion.plist").size(), 1u);
    EXPECT_EQ(effectCount("stop", "Scissor.m4a"), 1);
    EXPECT_EQ(knifePicture(), "knife.png");
    // Nothing more to cut, nothing to paint into.
    snip(3);
    EXPECT_EQ(picturesShowing(m_layer, "starsExplosion.plist").size(), 1u);
    up(kOverCast.x, kOverCast.y);
    pickBottle(4);
    stroke({321, 365}, {441, 365});

    // The tick only tidies up; the patient's cast is gone and cannot be touched open again.
    tick();
    EXPECT_EQ(view().view_open, 0);
    EXPECT_FALSE(patientCast()->isVisible());
    tap(375, 781);
    EXPECT_EQ(view().view_open, 0);
    EXPECT_EQ(view().bigCast(), nullptr);
}

} // namespace
