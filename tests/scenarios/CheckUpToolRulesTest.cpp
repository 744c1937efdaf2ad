/*
 * Checks the rules between the check-up tools inside a running scene: which tool puts which away,
 * the face each pick pulls, how far each drag follows, and what leaving the scene stops. The tests
 * enter a fresh check-up scene, drive it by touches or by calling a tool's action directly, and
 * then read the tools' state flags, node positions and pictures. The tables are walked row by row
 * with a new scene for each row, so no tool or face carries over from the row before.
 */
#include "engine/scene/Node.h"
#include "tests/scenarios/CheckUpStage.h"

#include <string>

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

// The values 0 to 4 follow the bag slots and also index SlotY, kToolNames, the flags in isOut and
// both sides of the puts table. A new order here needs the same order in all of them.
enum Tool
{
    Shock,
    Thermometer,
    Heartbeat,
    BloodPressure,
    Stethoscope
};
const char* const kToolNames[5] = {"shock machine", "thermometer", "heartbeat monitor", "blood pressure",
                                   "stethoscope"};

class CheckUpToolRules : public testsupport::CheckUpStage
{
protected:
    // Calls the scene's action without a touch, so a pair of tools can be tested without a finger
    // position playing a part.
    void start(Tool tool)
    {
        switch (tool)
        {
        case Shock:
            return checkUp()->shockAction();
        case Thermometer:
            return checkUp()->thermometerAction();
        case Heartbeat:
            return checkUp()->heartbeatAction();
        case BloodPressure:
            return checkUp()->bloodpressureAction();
        case Stethoscope:
            return checkUp()->sthethoscopeAction();
        }
    }
    bool isOut(Tool tool) const
    {
        CharacterPhase1* scene = checkUp();
        // Listed in Tool order, because the tool's value picks the flag. Only the value 1 counts
        // as out.
        int flags[5] = {scene->shockMachine().shock_active, scene->thermometer().thermometer_state,
                        scene->heartbeatMonitor().heartbeat_state, scene->bloodPressure().bloodpressure_state,
                        scene->stethoscope().sthethoscope_active};
        return flags[tool] == 1;
    }
};

// Runs the 20 ordered pairs of different tools. For example b = 1, a = 2 starts the thermometer
// while the heartbeat monitor is out; puts[1][2] is false, so both must be out afterwards.
TEST_F(CheckUpToolRules, StartingAToolPutsAwayExactlyTheToolsItNames)
{
    // puts[b][a]: starting b puts a away.
    const bool puts[5][5] = {
        {false, false, false, false, true}, // the shock machine only the stethoscope
        {true, false, false, false, true},  // the thermometer the shock machine and the stethoscope
        {true, true, false, false, true},   // the heartbeat monitor all but the blood pressure
        {true, true, true, false, true},    // the blood pressure all four
        {true, true, true, false, false},   // the stethoscope all but the blood pressure
    };
    for (int b = 0; b < 5; ++b)
        for (int a = 0; a < 5; ++a)
        {
            if (a == b)
                continue;
            SCOPED_TRACE(std::string(kToolNames[b]) + " started while the " + kToolNames[a] + " is out");
            enter<CharacterPhase1>();
            frames(100);
            start(static_cast<Tool>(a));
            // Without this check a tool that never came out would pass as one that was put away.
            ASSERT_TRUE(isOut(static_cast<Tool>(a)));
            start(static_cast<Tool>(b));
            EXPECT_TRUE(isOut(static_cast<Tool>(b)));
            EXPECT_EQ(isOut(static_cast<Tool>(a)), !puts[b][a]);
        }
}

TEST_F(CheckUpToolRules, AStethoscopeLeftOutGoesBackIntoTheBagWhenTheHeartbeatMonitorIsTaken)
{
    dragTo({BagX, SlotY[Stethoscope]}, {300, 400});
    // Let go far from its marker near (449, 135), the stethoscope stays out, which is the state
    // this test needs.
    up(700, 600);
    ASSERT_EQ(checkUp()->stethoscope().sthethoscope_active, 1);
    dragTo({BagX, SlotY[Heartbeat]}, {150, 380});
    EXPECT_EQ(checkUp()->stethoscope().sthethoscope_active, 0);
    // A tool that is put away is parked far outside the window, so its position tells as much as
    // its flag.
    EXPECT_EQ(named("stethoscope")->getPosition(), Vec2(10000, 10000));
    EXPECT_EQ(bagPicture(Stethoscope)->getDescriptionFile(), "sthethoscope_demo.png") << "no empty slot left behind";
    // The same stroke that sent the stethoscope back also has the probe under the finger.
    EXPECT_EQ(named("probe")->getPosition(), Vec2(150, 380));
    EXPECT_FALSE(settingsShown());
}

// A null picture means the early check is skipped for that part; the later pair is checked for
// each tool.
struct FaceCase
{
    Tool tool;
    const char* leftLid; // shortly after the pick
    const char* mouth;
    const char* leftLidLater; // 0.8 s on
    const char* mouthLater;
};

const FaceCase kFaces[] = {
    // The shock machine pulls the happy face and the weird one over it; the weird brows show.
    {Shock, nullptr, nullptr, "char1_eyeani_5_L.png", "char1_lips14.png"},
    {Thermometer, "char1_eyeani_2_L.png", "char1_lips15.png", "char1_eyeani_2_L.png", "char1_lips15.png"},  // none
    {Heartbeat, "char1_eyeani_16_L.png", "char1_lips11.png", "char1_eyeani_5_L.png", "char1_lips14.png"},   // confused
    {BloodPressure, "char1_eyeani_6_L.png", "char1_lips6.png", "char1_eyeani_5_L.png", "char1_lips14.png"}, // sad
    {Stethoscope, "char1_eyeani_6_L.png", "char1_lips6.png", "char1_eyeani_5_L.png", "char1_lips14.png"},   // sad
};

TEST_F(CheckUpToolRules, EachPickPullsItsFaceAndTheNormalFaceFollows)
{
    for (const FaceCase& c : kFaces)
    {
        SCOPED_TRACE(kToolNames[c.tool]);
        enter<CharacterPhase1>();
        frames(100);
        // The finger stays down until both checks are done, so the faces seen come from the pick
        // and not from the release.
        down(BagX, SlotY[c.tool]);
        frames(15);
        if (c.leftLid)
        {
            EXPECT_EQ(partFile(PatientPart::LeftEyelid), c.leftLid);
        }
        if (c.mouth)
        {
            EXPECT_EQ(partFile(PatientPart::Mouth), c.mouth);
        }
        // The shock machine has no early lid or mouth in the table, so its brow is what shows that
        // the face was pulled.
        if (c.tool == Shock)
        {
            EXPECT_EQ(partFile(PatientPart::LeftEyebrow), "char1_eyebrow_3_L.png");
        }
        EXPECT_FALSE(patient()->isRandomExpressionScheduled()) << "no random face while a finger is down";
        // 45 frames are 0.75 s at 60 frames a second, enough for the normal face to replace the
        // first one.
        frames(45);
        EXPECT_EQ(partFile(PatientPart::LeftEyelid), c.leftLidLater);
        EXPECT_EQ(partFile(PatientPart::Mouth), c.mouthLater);
        up(BagX, SlotY[c.tool]);
    }
}

// The two points differ by 1 in x and share their y, so the pair pins the limit to one point. The
// stethoscope, the probe and the left paddle are limited on the right (632, 389, 264), the right
// paddle on the left (521).
struct LimitCase
{
    const char* name;
    Tool tool;
    Vec2 grip;
    Vec2 followed;    // the last point it follows
    Vec2 notFollowed; // one point further
};

const LimitCase kLimits[] = {
    {"stethoscope", Stethoscope, {BagX, SlotY[Stethoscope]}, {632, 300}, {633, 300}},
    {"probe", Heartbeat, {BagX, SlotY[Heartbeat]}, {389, 300}, {390, 300}},
    {"left paddle", Shock, {200, 150}, {264, 600}, {265, 600}},
    {"right paddle", Shock, {600, 150}, {521, 600}, {520, 600}},
};

TEST_F(CheckUpToolRules, EachDragStopsAtItsLimit)
{
    for (const LimitCase& c : kLimits)
    {
        SCOPED_TRACE(c.name);
        enter<CharacterPhase1>();
        frames(100);
        // The paddles can be gripped only once the machine is out, hence the tap in the bag and
        // the 40 frames before the drag.
        if (c.tool == Shock)
        {
            tap(BagX, SlotY[Shock]);
            frames(40);
        }
        dragTo(c.grip, c.followed);
        EXPECT_EQ(named(c.name)->getPosition(), c.followed);
        // The tool keeps its last accepted place when the finger goes past the limit.
        move(c.notFollowed.x, c.notFollowed.y);
        EXPECT_EQ(named(c.name)->getPosition(), c.followed);
        up(c.notFollowed.x, c.notFollowed.y);
    }
}

TEST_F(CheckUpToolRules, ALampHeldLeftOf270HoldsTheToolsToo)
{
    dragTo({BagX, SlotY[Stethoscope]}, {300, 400});
    up(700, 600);
    dragTo({700, 950}, {400, 500}); // the lamp, and the stethoscope still out
    EXPECT_EQ(named("stethoscope")->getPosition(), Vec2(400, 500));
    EXPECT_EQ(testsupport::picturesShowing(m_layer, "playarea_light_btn.png")[0]->getPosition(), Vec2(400, 500));
    // 260 is within the stethoscope's own right limit of 632, so it is the lamp's limit at 270
    // that holds it here.
    move(260, 480);
    EXPECT_EQ(named("stethoscope")->getPosition(), Vec2(400, 500));
}

TEST_F(CheckUpToolRules, ATouchOnABagPictureStartsItsToolBeforeAPaddleIsTaken)
{
    tap(BagX, SlotY[Shock]);
    frames(40);
    // The point belongs to both a paddle handle and a bag picture. The bag wins: the stethoscope
    // starts, which puts the shock machine away, so no paddle is taken.
    down(120, 100); // on the left handle and on the stethoscope's picture
    EXPECT_EQ(checkUp()->stethoscope().sthethoscope_active, 1);
    EXPECT_EQ(checkUp()->shockMachine().shock_active, 0);
    EXPECT_EQ(checkUp()->shockMachine().left_paddle_state, 0);
    EXPECT_FALSE(named("left paddle")->isVisible());
}

TEST_F(CheckUpToolRules, LeavingMidTreatmentSilencesTheLoopsTheToolStarted)
{
    struct Loop
    {
        Tool tool;
        Vec2 onTarget;
        const char* file;
    };
    for (const Loop& loop :
         {Loop{Stethoscope, {449, 135}, "Heartbeat.m4a"}, Loop{BloodPressure, {514, 229}, "blood pressure_sound.mp3"}})
    {
        SCOPED_TRACE(loop.file);
        enter<CharacterPhase1>();
        frames(100);
        dragTo({BagX, SlotY[loop.tool]}, loop.onTarget);
        up(loop.onTarget.x, loop.onTarget.y);
        frames(90);
        // Makes sure the loop is sounding before the scene is left; otherwise there would be
        // nothing to silence. The 90 frames are 1.5 s, well within the stethoscope's 9 s loop.
        ASSERT_GE(effectFrame("play", loop.file), 0);
        game().backKey();
        frames(2);
        EXPECT_GE(effectFrame("stop", loop.file), 0) << "the back key left the check-up mid-loop";
    }
}

} // namespace
