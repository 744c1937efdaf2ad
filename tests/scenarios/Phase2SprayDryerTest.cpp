/*
 * Drives the sprayer and the dryer through touch input on a staged brain-cleaning scene and checks
 * the water, sounds, bursts and completion flags they leave. Both tools work on one shared set of
 * water patches whose wetness is the opacity of their pictures: the stream raises it, the air
 * lowers it. The wash is judged when the finger is lifted, the drying as soon as the last patch is
 * dry, and a wash that leaves enough water arms the next drying reward. Times are counted in
 * frames, 60 to the second, usually from a frame noted right after the touch that starts them.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase2/DryerTool.h"
#include "Classes/phases/phase2/WaterSprayTool.h"
#include "Classes/state/GameState.h"
#include "engine/scene/Layer.h"
#include "tests/scenarios/BrainCleaningStage.h"

#include <algorithm>

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

const Vec2 kSpraySlot{BagX, SlotY[1]};
const Vec2 kDryerSlot{BagX, SlotY[2]};
const Vec2 kBrain{378, 649};
/// Where the finger puts the middle of the stream, or of the dryer's air, on a point.
const Vec2 kStreamFromFinger{143, 47};
// Subtracted from a target to get the finger's position: to blow on a point at (300, 600) the
// finger goes to (215, 515).
const Vec2 kAirFromFinger{85, 85};

class SprayAndDryer : public testsupport::BrainCleaningStage
{
protected:
    // Hands out the live state by reference, so a test that changes a patch through it changes
    // what the tools see next.
    CleaningState& cleaning() const { return brain()->cleaning(); }
    int opacity(int patch) const { return cleaning().water[patch].picture->getOpacity(); }
    engine::Node* sceneChild(const char* file) const { return testsupport::picturesShowing(m_layer, file).at(0); }

    /// With the finger down on a tool, moves that bring `reach` over every water patch in turn,
    /// `rounds` times, or until `stop` holds.
    void sweepPatches(
        Vec2 reach, int rounds, const std::function<bool()>& stop = [] { return false; })
    {
        // The stop condition is asked before each single move, not once a round, so the sweep ends
        // on the move that fulfils it and the caller can take that frame as the moment it
        // happened. Running out of rounds ends it silently, which is why callers assert the result
        // themselves.
        for (int round = 0; round < rounds && !stop(); ++round)
            for (int k = 0; k < CleaningState::WaterCount && !stop(); ++k)
            {
                Vec2 at = cleaning().water[k].picture->getPosition() - reach;
                move(at.x, at.y);
            }
    }
    void washAll()
    {
        // The finger is still down when this returns. The caller has to lift it, and the wash is
        // not counted until then.
        down(kSpraySlot.x, kSpraySlot.y);
        sweepPatches(kStreamFromFinger, 80, [&] { return cleaning().everyWaterAbove(200); });
    }
};

TEST_F(SprayAndDryer, WashingEveryPatchNearlyOpaqueAndLettingGoTicksTheWash)
{
    down(kSpraySlot.x, kSpraySlot.y);
    EXPECT_TRUE(brain()->spray()->active());
    // The sound has to start in the very frame of the touch, not one later.
    EXPECT_EQ(effectFrame("play", "wash_sound.mp3"), frameNow());
    EXPECT_TRUE(m_effects.back().loop);
    EXPECT_FALSE(bagPicture(1)->isVisible());
    EXPECT_FALSE(settingsShown());
    EXPECT_EQ(brain()->view().part(BrainTopView::LeftEyebrow)->getDescriptionFile(), "brain_top_char_1_eyebrow22.png");
    EXPECT_EQ(brain()->spray()->sprayer()->getPosition(), kSpraySlot) << "under the finger";

    sweepPatches(kStreamFromFinger, 80, [&] { return cleaning().everyWaterAbove(200); });
    // Tells a sweep that ran out of its 80 rounds apart from one that reached the goal; without it
    // the release checks below would fail for a misleading reason.
    ASSERT_TRUE(cleaning().everyWaterAbove(200));
    engine::Node* stream = brain()->spray()->stream();
    EXPECT_TRUE(stream->isVisible());
    EXPECT_EQ(stream->getPosition(), brain()->spray()->sprayer()->getPosition() + Vec2(63, 167));
    EXPECT_LT(cleaning().dust[6]->getOpacity(), 255) << "the dust under the stream washes off";
    EXPECT_FALSE(Injury_Complete[6]) << "the wash counts only at the release";

    // Lifting at the sprayer's own position keeps the release from adding a jump to another place.
    Vec2 last = brain()->spray()->sprayer()->getPosition();
    up(last.x, last.y);
    const int release = frameNow();
    EXPECT_EQ(effectFrame("stop", "wash_sound.mp3"), release);
    EXPECT_TRUE(Injury_Complete[6]);
    auto stars = bursts("starsExplosion.plist");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->getPosition(), kBrain);
    EXPECT_FALSE(cleaning().sprayRewardArmed);
    EXPECT_FALSE(stream->isVisible());
    EXPECT_EQ(brain()->spray()->sprayer()->getPosition(), Vec2(-500, 580));
    EXPECT_TRUE(bagPicture(1)->isVisible());
    EXPECT_TRUE(settingsShown());
    ASSERT_GT(framesUntil([&] { return !bursts("injury_complete_particle.plist").empty(); }), 0);
    // 60 frames is one second between the stars at the brain and the second burst.
    EXPECT_EQ(frameNow() - release, 60);
}

TEST_F(SprayAndDryer, OnePatchAtTwoHundredHoldsTheWashBackUntilItIsSprayedALittleMore)
{
    // The limit is strict: a patch at exactly 200 is not above 200. All others stand at 203, so
    // patch 4 alone decides the result.
    setWater(203);
    cleaning().water[4].picture->applyAlpha(200);
    tap(kSpraySlot.x, kSpraySlot.y);
    EXPECT_FALSE(Injury_Complete[6]);
    EXPECT_TRUE(bursts("starsExplosion.plist").empty());

    down(kSpraySlot.x, kSpraySlot.y);
    Vec2 onPatch = cleaning().water[4].picture->getPosition() - kStreamFromFinger;
    move(onPatch.x, onPatch.y);
    // One move under the stream adds 3, from 200 to 203, and that is enough to pass the limit.
    EXPECT_EQ(opacity(4), 203);
    up(onPatch.x, onPatch.y);
    EXPECT_TRUE(Injury_Complete[6]);
    EXPECT_EQ(bursts("starsExplosion.plist").size(), 1u);

    // Every new wash is rewarded again.
    tap(kSpraySlot.x, kSpraySlot.y);
    // The patches still stand above 200, so taking the tool and letting go without a move is a
    // complete wash. The count is 2 because the first burst is still counted.
    EXPECT_EQ(bursts("starsExplosion.plist").size(), 2u);
}

TEST_F(SprayAndDryer, MovesRightOfTheHeadNeitherMoveTheToolNorWetOrDry)
{
    struct Case
    {
        Vec2 slot;
        const char* tool;
        Vec2 reach;
    };
    const Case cases[] = {{kSpraySlot, "Water_sprayer.png", kStreamFromFinger},
                          {kDryerSlot, "water_dryer.png", kAirFromFinger}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tool);
        // 100 lies between both goals, above 15 and not above 200, so neither tool can finish
        // here, and a change in either direction shows.
        setWater(100);
        down(c.slot.x, c.slot.y);
        Vec2 near = cleaning().water[3].picture->getPosition() - c.reach;
        move(near.x, near.y);
        const int wet = opacity(3);
        // Proves the tool was working at this spot. Otherwise the unchanged opacity further down
        // would also hold for a tool that does nothing at all.
        ASSERT_NE(wet, 100);
        // The finger keeps the patch's height and only its x goes out of range, so it is x alone
        // that makes these moves ignored.
        for (float x : {516.f, 600.f, 700.f})
            move(x, cleaning().water[3].picture->getPosition().y);
        EXPECT_EQ(sceneChild(c.tool)->getPosition(), near);
        EXPECT_EQ(opacity(3), wet);
        up(700, 600);
        // Half a second lets the tool get back to the bag before the next case takes another one.
        frames(30);
    }
}

TEST_F(SprayAndDryer, ADripTheStreamTouchesDripsForEverAtItsOwnPaceUntilTheAirReachesIt)
{
    QelImage* drip = cleaning().drips[0];
    const Vec2 home = drip->getPosition();
    down(kSpraySlot.x, kSpraySlot.y);
    Vec2 over = home - kStreamFromFinger;
    move(over.x, over.y);
    // The pause is counted from the move that touched the drip, not from the release that follows
    // it.
    const int touched = frameNow();
    up(over.x, over.y);
    ASSERT_GT(framesUntil([&] { return drip->isVisible(); }, 300), 0);
    const int pause = frameNow() - touched;
    // The pause may be any of 1, 2, 3 or 4 whole seconds, so the test reads it here and later
    // demands the same one again. The limit of 300 frames above covers the longest, 240.
    EXPECT_TRUE(pause == 60 || pause == 120 || pause == 180 || pause == 240) << pause;
    const int firstShow = frameNow();
    frames(30);
    // 30 frames are half a second, and half of 45 is 22.5 points.
    EXPECT_NEAR(drip->getPosition().y, home.y - 22.5f, 1) << "it falls 45 points in a second";
    EXPECT_LT(drip->getOpacity(), 200) << "fading";
    ASSERT_GT(framesUntil([&] { return !drip->isVisible(); }), 0);
    ASSERT_GT(framesUntil([&] { return drip->isVisible(); }, 400), 0);
    // From one showing to the next is the drip's 78 frames plus the pause: with a pause of 120
    // that makes 198.
    EXPECT_NEAR(frameNow() - firstShow, pause + 78, 1) << "the same pause again, after a 1.3 s drip";
    EXPECT_EQ(drip->getPosition(), home);

    // Shown, the dryer's air stops it.
    down(kDryerSlot.x, kDryerSlot.y);
    Vec2 blow = home - kAirFromFinger;
    move(blow.x, blow.y);
    EXPECT_FALSE(drip->isVisible());
    // Being hidden is not proof enough, since the drip is hidden between two falls as well. With
    // no action left running it cannot come back by itself.
    EXPECT_EQ(drip->numberOfRunningActions(), 0u);
    up(blow.x, blow.y);
}

TEST_F(SprayAndDryer, DryingTheLastPatchFinishesWithTheFingerStillDown)
{
    washAll();
    up(300, 600);
    frames(30);
    EXPECT_TRUE(cleaning().dryerRewardArmed);
    // Emptied so that the indexes below count from the moment the dryer is taken. The star bursts
    // are not emptied, which is why two are expected later.
    m_effects.clear();

    down(kDryerSlot.x, kDryerSlot.y);
    ASSERT_EQ(m_effects.size(), 2u);
    EXPECT_EQ(m_effects[0].file, "dryer_sound.mp3") << "the hum comes before the button";
    EXPECT_TRUE(m_effects[0].loop);
    EXPECT_EQ(m_effects[1].file, "button sound.mp3");
    EXPECT_EQ(sceneChild("water_dryer.png")->getPosition(), Vec2(100, 460));
    EXPECT_GT(brain()->view().part(BrainTopView::Hair)->numberOfRunningActions(), 0u) << "the hair blows";

    // Waits for the flag itself, with the finger down throughout, so a drying counted at the
    // release would fail the assertion that follows.
    sweepPatches(kAirFromFinger, 120, [&] { return Injury_Complete[7]; });
    ASSERT_TRUE(Injury_Complete[7]);
    const int done = frameNow();
    EXPECT_TRUE(cleaning().everyWaterBelow(15));
    EXPECT_FALSE(brain()->dryer()->active());
    EXPECT_EQ(effectFrame("stop", "dryer_sound.mp3"), done);
    auto stars = bursts("starsExplosion.plist");
    ASSERT_EQ(stars.size(), 2u) << "the wash's and the drying's";
    EXPECT_EQ(stars[1]->getPosition(), kBrain);
    EXPECT_EQ(sceneChild("Dryer_Particals.plist")->getPosition(), Vec2(10000, 10000));
    EXPECT_TRUE(settingsShown());

    ASSERT_GT(framesUntil([&] { return !sceneChild("water_dryer.png")->isVisible(); }), 0);
    EXPECT_EQ(frameNow() - done, 18) << "the dryer flies back in 0.3 s";
    EXPECT_EQ(sceneChild("water_dryer.png")->getPosition(), Vec2(100, 460));
    // Zero is allowed here because the bag's picture may return in the same frame in which the
    // flying dryer is hidden.
    ASSERT_GE(framesUntil([&] { return bagPicture(2)->isVisible(); }), 0);
    EXPECT_EQ(frameNow() - done, 18) << "and is back in the bag";
    // Holds the number of sounds so far. The finger has been down since the drying ended, and its
    // last move and release must not add a stop or a button sound.
    const int moves = static_cast<int>(m_effects.size());
    move(300, 600);
    up(300, 600);
    EXPECT_EQ(static_cast<int>(m_effects.size()), moves) << "nothing more for the release";
}

TEST_F(SprayAndDryer, TheDryerCannotFinishBeforeAnythingIsWet)
{
    // Three rounds of air leave every patch at 1, well below the limit of 15, and still there is
    // no tick: being dry is not enough without water to dry first. The air also never takes a
    // patch below 1.
    down(kDryerSlot.x, kDryerSlot.y);
    sweepPatches(kAirFromFinger, 3);
    EXPECT_FALSE(Injury_Complete[7]);
    for (int k = 0; k < CleaningState::WaterCount; ++k)
        EXPECT_EQ(opacity(k), 1);
}

TEST_F(SprayAndDryer, TheDryingIsRewardedAgainOnlyAfterAWashLeavesWaterBehind)
{
    // One whole use of the dryer: take it, blow until all patches are below 15, let go, and wait
    // 30 frames so that it is back in the bag before the next tool is taken.
    auto dryAll = [&]
    {
        down(kDryerSlot.x, kDryerSlot.y);
        sweepPatches(kAirFromFinger, 120, [&] { return cleaning().everyWaterBelow(15); });
        up(300, 600);
        frames(30);
    };
    setWater(100);
    dryAll();
    ASSERT_EQ(bursts("starsExplosion.plist").size(), 1u);

    // A wash that leaves no patch above 50 does not re-arm it.
    setWater(40);
    tap(kSpraySlot.x, kSpraySlot.y);
    dryAll();
    EXPECT_EQ(bursts("starsExplosion.plist").size(), 1u);

    // 60 is above the 50 that arms the reward and far below the 200 of a finished wash, so arming
    // does not depend on the wash being complete.
    setWater(60);
    tap(kSpraySlot.x, kSpraySlot.y);
    EXPECT_TRUE(cleaning().dryerRewardArmed);
    dryAll();
    EXPECT_EQ(bursts("starsExplosion.plist").size(), 2u);
}

TEST_F(SprayAndDryer, TakingTheSprayOutAgainRewetsOnlyPatchesDriedBelowFifteen)
{
    setWater(100);
    for (WaterPatch& patch : cleaning().water)
        patch.wetAllowed = 10;
    // 14 is the highest whole opacity below 15. The others stay at 100 and must keep the 10 set
    // above, while this patch goes back to 1.
    cleaning().water[2].picture->applyAlpha(14);
    tap(kSpraySlot.x, kSpraySlot.y);
    for (int k = 0; k < CleaningState::WaterCount; ++k)
        EXPECT_EQ(cleaning().water[k].wetAllowed, k == 2 ? 1 : 10) << k;
}

} // namespace
