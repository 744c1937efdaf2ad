/*
 * Checks the end of the germs and thorns scene, where clearing the last group of pests brings a
 * plaster for the brain. Small germs, blue germs and thorns may be finished in any order, and each
 * finished group shows one burst of stars. Two seconds after the third, the dustbin leaves and the
 * plaster comes in on its plate. The plaster then follows the finger until it passes the edge of
 * the brain zone, where it sticks without a release.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase4/BlueGerms.h"
#include "Classes/phases/phase4/Plaster.h"
#include "Classes/phases/phase4/SmallGerms.h"
#include "Classes/phases/phase4/Thorns.h"
#include "Classes/state/GameState.h"
#include "tests/scenarios/GermsAndThornsStage.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace
{

using engine::Vec2;

const Vec2 kParked{10000, 10000};
// Both the place where the plaster comes to rest on its plate and the point where the finger takes
// it.
const Vec2 kOnThePlate{543, 182};

class PlasterTest : public testsupport::GermsAndThornsStage
{
protected:
    Plaster* plaster() const { return phase()->plaster(); }
    QelImage* plasterPicture() const { return plaster()->plaster(); }
    // The bin stands at height 95, so anything lower counts as leaving. Before its first rise it
    // is also lower, at -500, so ask only after it has come up.
    bool dustbinLeaving() const { return phase()->dustbin()->getPosition().y < 95; }
    void pop(std::initializer_list<int> germs)
    {
        for (int i : germs)
        {
            // The grip point is read just before each tap, so a germ that has moved in the
            // meantime is still hit.
            Vec2 at = grip(phase()->smallGerms()->germ(i));
            tap(at.x, at.y);
        }
    }
};

TEST_F(PlasterTest, TheDustbinRisesASecondAfterTheBuildAndThePlasterWaitsOffTheWindow)
{
    EXPECT_EQ(phase()->dustbin()->getPosition(), Vec2(208, -500));
    EXPECT_EQ(phase()->dustbin()->getParent(), patientLayer());
    EXPECT_EQ(phase()->dustbin()->getZOrder(), 200);
    EXPECT_EQ(plasterPicture()->getPosition(), Vec2(10000, 182));
    EXPECT_EQ(plaster()->plate()->getPosition(), Vec2(10000, 116));
    EXPECT_EQ(plaster()->appliedPlaster()->getPosition(), Vec2(10000, 658));
    EXPECT_EQ(plaster()->appliedPlaster()->getZOrder(), 98);
    frames(59);
    EXPECT_EQ(phase()->dustbin()->getPosition(), Vec2(208, -500));
    ASSERT_GT(framesUntil([&] { return phase()->dustbin()->getPosition() == Vec2(208, 95); }), 0);
    // Actions made during the build take their first step in the frame after it.
    EXPECT_EQ(frameNow(), 91) << "up in 0.5 s";
}

/// Which group is finished last, and how the others were finished before it.
struct LastGroup
{
    const char* name;
    std::function<void()> before;
    std::function<void()> last;
};

TEST_F(PlasterTest, WhicheverGroupFinishesLastBringsThePlasterTwoSecondsAfterItIsCleared)
{
    // The steps are stored as functions because each case enters a new scene first; they must act
    // on that scene and not on the one present when the array is built.
    const LastGroup cases[] = {
        {"small germs",
         [this] {
             // Germs 1 and 5 leave the group unfinished while the other two are completed. The
             // last step then needs only the remaining four.
             pop({1, 5}), pullOffAllBlueGerms(), pullOutAllThorns();
         },
         [this] {
             pop({2, 3, 4, 6});
         }},
        {"blue germs", [this] { popAllSmallGerms(), pullOutAllThorns(); }, [this] { pullOffAllBlueGerms(); }},
        {"thorns", [this] { popAllSmallGerms(), pullOffAllBlueGerms(); }, [this] { pullOutAllThorns(); }},
    };
    for (const LastGroup& c : cases)
    {
        SCOPED_TRACE(c.name);
        enter<CharacterPhase4>();
        // The bin is up after 91 frames; before that dustbinLeaving would report true.
        frames(100);
        c.before();
        ASSERT_GT(framesUntil([&] { return stars().size() == 2; }), 0);
        // Three seconds is longer than the two-second delay, so a plaster brought too early would
        // show here.
        frames(180);
        EXPECT_FALSE(dustbinLeaving()) << "two groups done bring nothing";
        c.last();
        ASSERT_GT(framesUntil([&] { return stars().size() == 3; }), 0);
        const int cleared = frameNow();
        ASSERT_GT(framesUntil([&] { return dustbinLeaving(); }), 0);
        EXPECT_EQ(frameNow() - cleared, 121) << "the bin starts down the frame after PlasterAction";
        ASSERT_GT(framesUntil([&] { return plasterPicture()->getPosition() == kOnThePlate; }), 0);
        // 1.1 s is 66 frames, so the plaster arrives 186 frames after the last group was cleared.
        EXPECT_EQ(frameNow() - cleared, 120 + 66) << "on its plate 1.1 s after PlasterAction";
        EXPECT_EQ(plaster()->plate()->getPosition(), Vec2(580, 116));
        EXPECT_EQ(phase()->dustbin()->getPosition(), Vec2(208, -500));
    }
}

TEST_F(PlasterTest, DraggedOntoTheBrainItSticksTheMomentItGetsThere)
{
    clearEveryPest();
    shot("phase4-plaster-on-its-plate");
    // Clearing the pests has already made bursts, so the plaster's own is found by the increase.
    const std::size_t burstsBefore = stars().size();
    down(kOnThePlate.x, kOnThePlate.y);
    EXPECT_EQ(plaster()->dragState(), Plaster::Dragging);
    moveTo(kOnThePlate, {401, 660});
    EXPECT_EQ(plasterPicture()->getPosition(), Vec2(401, 660)) << "it follows the finger";
    EXPECT_EQ(plaster()->dragState(), Plaster::Dragging) << "the zone's edge does not count";
    // The edge lies at x 400 and is not part of the zone: 401 and 400 keep dragging, 399 sticks.
    move(400, 660);
    EXPECT_EQ(plaster()->dragState(), Plaster::Dragging);
    move(399, 660);
    EXPECT_EQ(plaster()->dragState(), Plaster::Placed) << "no need to lift the finger";
    EXPECT_EQ(effectFrame("play", "5_plaster_voice.mp3"), frameNow());
    EXPECT_EQ(plaster()->appliedPlaster()->getPosition(), Vec2(378, 658));
    EXPECT_EQ(plasterPicture()->getPosition(), kParked);
    ASSERT_EQ(stars().size(), burstsBefore + 1);
    EXPECT_EQ(stars().back()->getPosition(), phase()->brainTop().part(BrainTopView::Brain)->getPosition());
    up(399, 660);
    // The release took one frame after the plaster was placed, so one is taken off.
    const int placed = frameNow() - 1;
    ASSERT_GT(framesUntil([&] { return plaster()->plate()->getPosition() == Vec2(1200, 116); }), 0);
    // 0.9 s of waiting is 54 frames and 0.5 s of moving is 30, together 84.
    EXPECT_EQ(frameNow() - placed, 84) << "the plate leaves after 0.9 s, in 0.5 s";
    shot("phase4-plaster-placed");
    EXPECT_TRUE(std::none_of(std::begin(Injury_Complete), std::end(Injury_Complete), [](bool done) { return done; }))
        << "this scene ticks no treatment";
}

TEST_F(PlasterTest, DroppedAwayFromTheBrainItWaitsBesideTheHeadAndCanBeTakenAgain)
{
    clearEveryPest();
    // Something has to be playing when the plaster is let go, or there would be no stop to see.
    tap(554, 826); // the light switch: a button sound is playing
    stroke(kOnThePlate, {600, 400}, 50);
    EXPECT_EQ(plaster()->dragState(), Plaster::Idle);
    EXPECT_EQ(effectFrame("stop", "button sound.mp3"), frameNow()) << "the release silences every effect";
    frames(30);
    // It does not return to its plate: it keeps x 543 but rises from 182 to 658, the height of its
    // place on the brain.
    EXPECT_EQ(plasterPicture()->getPosition(), Vec2(543, 658));
    // The stroke ends at x 350, well past the edge at 400, so the plaster sticks on the way.
    stroke({543, 658}, {350, 658});
    EXPECT_EQ(plaster()->dragState(), Plaster::Placed);
}

/// The whole scene for each patient: every pest cleared the way a child does it, then the plaster
/// carried onto that patient's brain.
class PlasterByPatient : public PlasterTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(PlasterByPatient, EveryPestClearedThePlasterSticksOnThePatientsBrain)
{
    // Set before the scene is entered, so that the new scene is built for this patient.
    Character_Selected = GetParam();
    enterScene();
    clearEveryPest();
    down(kOnThePlate.x, kOnThePlate.y);
    moveTo(kOnThePlate, {399, 660});
    EXPECT_EQ(plaster()->dragState(), Plaster::Placed);
    // The finger is still down inside the zone, yet the voice has played just once.
    EXPECT_EQ(effectCount("play", "5_plaster_voice.mp3"), 1);
    EXPECT_EQ(plaster()->appliedPlaster()->getPosition(), Vec2(378, 658));
    up(399, 660);
    shot("phase4-plaster-placed-" + std::to_string(GetParam()));
}

// Each value is used both as Character_Selected and as the ending of the screenshot's name, so the
// four runs do not overwrite each other's picture.
INSTANTIATE_TEST_SUITE_P(Patients, PlasterByPatient, ::testing::Values(1, 2, 3, 4));

} // namespace
