/*
 * Follows bandaids from the bag onto the six wounds, through the picker that gives each its
 * design, to the healing. A carried bandaid snaps on when it touches a bare wound; half a second
 * later a picker opens over the scene and holds back all touches behind it until it is closed.
 * Each wound then heals on its own clock of ten seconds, while the board's entry waits for six
 * chosen designs and not for the healing. The helpers steer the finger around other wounds, since
 * the first one touched would take the bandaid.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase3/BandaidGlobalLayer.h"
#include "Classes/phases/phase3/BandaidTool.h"
#include "Classes/phases/phase3/DropperTool.h"
#include "Classes/phases/phase3/XrayTool.h"
#include "Classes/state/GameState.h"
#include "Classes/treatment/BrainTopView.h"
#include "Classes/treatment/TreatmentLamp.h"
#include "tests/scenarios/WoundCareStage.h"

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

const Vec2 kSlot{BagX, SlotY[1]};
const Vec2 kWoundAt[6] = {{447, 711}, {260, 655}, {382, 608}, {290, 553}, {385, 505}, {483, 550}};
// Far outside the scene, where a bandaid that has been put away is kept.
const Vec2 kParked{10000, 10000};
const Vec2 kClose{710, 747};
/// Above every wound: a bandaid carried along here touches none.
constexpr float kAbove = 900;

// The buttons form two rows of five, counted from the top left, for designs 0 to 9. Design 7 gives
// 7 % 5 = 2, so x is 380, and being 5 or more it sits in the lower row at y 400.
Vec2 designButton(int design)
{
    const float x[5] = {130, 255, 380, 505, 633};
    return {x[design % 5], design < 5 ? 640.0f : 400.0f};
}

class Bandaid : public testsupport::WoundCareStage
{
protected:
    BandaidTool* bandaid() const { return woundCare()->bandaid(); }

    /// Takes a bandaid and brings it down onto wound `wound` from above, the finger staying down.
    void bringOnto(int wound)
    {
        // Three legs: up the bag's column, across above the head, and straight down. A direct line
        // from the slot could cross another wound and the bandaid would stick there.
        dragTo(kSlot, {kSlot.x, kAbove});
        moveTo({kSlot.x, kAbove}, {kWoundAt[wound].x, kAbove});
        moveTo({kWoundAt[wound].x, kAbove}, kWoundAt[wound]);
    }
    /// The whole of one bandage: onto the wound, the picker, the design; returns the frame the
    /// design was chosen in.
    int bandage(int wound, int design)
    {
        bringOnto(wound);
        up(kWoundAt[wound].x, kWoundAt[wound].y);
        // The picker opens 30 frames after the snap, and the snap comes no later than the last
        // move, so it is open when the button is tapped.
        frames(30);
        Vec2 button = designButton(design);
        tap(button.x, button.y);
        int chosen = frameNow();
        // The design is read 31 frames after the choice; 32 makes sure the wound is in its final
        // state when the caller looks.
        frames(32);
        return chosen;
    }
};

TEST_F(Bandaid, ABandaidSnapsOnAndThePickerGivesItsDesign)
{
    down(kSlot.x, kSlot.y);
    // The tool's state goes from 1 while a bandaid is carried to 2 once it sticks, and back to 0
    // when it is let go unused. A wound goes from 0 when bare to 1 when covered and 2 when its
    // design is set.
    EXPECT_EQ(bandaid()->bandaid_state, 1);
    EXPECT_TRUE(bandaid()->looseBandaid()->isVisible());
    EXPECT_EQ(bandaid()->looseBandaid()->getPosition(), Vec2(85, 591));
    EXPECT_FALSE(bagPicture(1)->isVisible());
    EXPECT_FALSE(bandaidSelectionCheck);
    moveTo(kSlot, {kSlot.x, kAbove});
    moveTo({kSlot.x, kAbove}, {kWoundAt[0].x, kAbove});
    moveTo({kWoundAt[0].x, kAbove}, kWoundAt[0]);
    // The snap happens somewhere along the way down, before or at the last move, so its frame is
    // taken from its sound and the later times count from there.
    const int on = effectFrame("play", "bandaid add.mp3");
    ASSERT_GE(on, 0);
    EXPECT_EQ(bandaid()->bandaid_state, 2);
    EXPECT_EQ(bandaid()->wound_state[0], 1);
    EXPECT_EQ(bandaid()->looseBandaid()->getPosition(), kWoundAt[0]) << "it snaps onto the wound";
    EXPECT_EQ(woundCare()->brainTop().part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_2.png");
    up(kWoundAt[0].x, kWoundAt[0].y);

    ASSERT_GT(framesUntil([&] { return bandaid()->picker() != nullptr; }), 0);
    EXPECT_EQ(frameNow() - on, 30) << "the picker opens 0.5 s after the bandaid went on";
    EXPECT_EQ(bandaid()->picker()->getParent(), m_layer);
    EXPECT_EQ(bandaid()->picker()->getZOrder(), 200);
    EXPECT_TRUE(bagPicture(1)->isVisible()) << "the bandaid is back in the bag";
    ASSERT_GT(framesUntil([&] { return bandaid()->applied(0)->isVisible(); }), 0);
    EXPECT_EQ(frameNow() - on, 48) << "the applied bandaid shows 0.8 s after";
    EXPECT_FALSE(bandaid()->looseBandaid()->isVisible());

    Vec2 button = designButton(7);
    tap(button.x, button.y);
    const int chosen = frameNow();
    ASSERT_GT(framesUntil([&] { return bandaid()->wound_state[0] == 2; }), 0);
    // 30 frames until the picker hides and one more until the tool notices it.
    EXPECT_EQ(frameNow() - chosen, 31) << "read the frame after the picker hid, 0.5 s after the choice";
    EXPECT_FALSE(bandaid()->picker()->isVisible());
    EXPECT_EQ(bandaid()->picker()->getParent(), m_layer) << "a closed picker stays in the scene";
    EXPECT_EQ(bandaid()->picker()->chosen_design, 7);
    EXPECT_EQ(bandaid()->applied(0)->getDescriptionFile(), "playarea_bandaid_7.png");
    EXPECT_EQ(woundCare()->brainTop().part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_1.png");
    // The ten seconds run from the frame in which the design was read, not from the tap on the
    // button.
    const int bandaged = frameNow();

    ASSERT_GT(framesUntil([&] { return bandaid()->wound(0)->getOpacity() == 0; }), 0);
    EXPECT_EQ(frameNow() - bandaged, 600) << "the wound heals 10 s after its design was chosen";
    EXPECT_EQ(effectFrame("play", "bandaid removing.mp3"), frameNow());
    EXPECT_EQ(bursts("Cavitiy_Find_Particals.plist").size(), 1u);
    frames(31);
    EXPECT_EQ(bandaid()->applied(0)->getOpacity(), 0) << "the bandaid came off";
    // One bandage of six is not enough for the entry.
    EXPECT_FALSE(Injury_Complete[10]);
}

TEST_F(Bandaid, WhileThePickerIsShownNothingBehindItReacts)
{
    bringOnto(0);
    up(kWoundAt[0].x, kWoundAt[0].y);
    frames(31);
    ASSERT_TRUE(bandaid()->picker());
    // Drops the sounds of the bandaid itself, so that any sound found later must come from a touch
    // that got through the picker.
    m_effects.clear();
    // Touches off the plate's buttons: the bag's dropper and x-ray, the small board, the lamp, a
    // drag onto a wound.
    tap(BagX, SlotY[0]);
    tap(BagX, SlotY[3]);
    tap(655, 312);
    tap(596, 842);
    dragTo({600, 500}, kWoundAt[3]);
    up(kWoundAt[3].x, kWoundAt[3].y);
    EXPECT_EQ(woundCare()->dropper()->droper_state, 0);
    EXPECT_EQ(woundCare()->xray()->xray_state, 0);
    // Still 2 from the bandaid already in place: the drag did not take or move another one.
    EXPECT_EQ(bandaid()->bandaid_state, 2);
    EXPECT_EQ(bandaid()->wound_state[3], 0);
    EXPECT_EQ(woundCare()->lamp().lamp_dragging, 0);
    EXPECT_TRUE(m_effects.empty()) << "not even a button sound";

    tap(kClose.x, kClose.y);
    frames(32);
    EXPECT_EQ(bandaid()->wound_state[0], 2);
    EXPECT_EQ(bandaid()->applied(0)->getDescriptionFile(), "playarea_bandaid_0.png")
        << "closed without a choice: design 0";
    down(BagX, SlotY[0]);
    EXPECT_EQ(woundCare()->dropper()->droper_state, 1) << "the scene takes touches again";
}

TEST_F(Bandaid, ACoveredWoundTakesNoSecondBandaidAndALetGoBandaidGoesBack)
{
    bandage(1, 3);
    // The wound already has its design, and a bandaid brought over it has to stay loose in the
    // hand.
    bringOnto(1);
    EXPECT_EQ(bandaid()->bandaid_state, 1) << "over a bandaged wound it does not snap";
    up(kWoundAt[1].x, kWoundAt[1].y);
    const int release = frameNow();
    EXPECT_EQ(bandaid()->bandaid_state, 0);
    EXPECT_TRUE(settingsShown());
    ASSERT_GT(framesUntil([&] { return bandaid()->looseBandaid()->getPosition() == kParked; }), 0);
    EXPECT_EQ(frameNow() - release, 30) << "put away 0.5 s after the release";
    EXPECT_TRUE(bagPicture(1)->isVisible());

    // A healed wound does not take one either.
    frames(600);
    ASSERT_EQ(bandaid()->wound(1)->getOpacity(), 0);
    // The wound is now invisible, but it still must not accept a bandaid.
    bringOnto(1);
    EXPECT_EQ(bandaid()->bandaid_state, 1);
}

TEST_F(Bandaid, SixBandagesTickEntryTenWithoutWaitingForTheHealing)
{
    // The wounds are taken in another order than the designs, so that mixing up the two numbers
    // shows: wound 2, for example, gets design 1.
    const int order[6] = {0, 2, 4, 1, 3, 5};
    int sixth = 0;
    for (int k = 0; k < 6; ++k)
    {
        SCOPED_TRACE(order[k]);
        // Overwritten on each pass, so after the loop it holds the frame of the last choice.
        sixth = bandage(order[k], k);
        ASSERT_EQ(bandaid()->wound_state[order[k]], 2);
        EXPECT_EQ(bandaid()->applied(order[k])->getDescriptionFile(), "playarea_bandaid_" + std::to_string(k) + ".png");
    }
    ASSERT_GT(framesUntil([&] { return Injury_Complete[10]; }), 0);
    // 31 frames from the choice until the design is read, then 60 until the tick.
    EXPECT_EQ(frameNow() - sixth, 91) << "1 s after the sixth design was read";
    auto stars = bursts("starsExplosion.plist");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->getPosition(), woundCare()->brainTop().part(BrainTopView::Brain)->getPosition());
    EXPECT_EQ(stars[0]->getZOrder(), 500);
    // Its ten seconds have barely begun, which proves the tick did not wait for it.
    EXPECT_GT(bandaid()->wound(5)->getOpacity(), 0) << "the last wound has not healed yet";
    const int done = frameNow();
    ASSERT_GT(framesUntil([&] { return !bursts("injury_complete_particle.plist").empty(); }), 0);
    EXPECT_EQ(frameNow() - done, 60);
    // Closed pickers are hidden and not removed, so after six bandages all six are still children
    // of the layer.
    EXPECT_EQ(testsupport::childrenOfClass(m_layer, "BandaidGlobalLayer").size(), 6u) << "one picker a bandaid";
}

} // namespace
