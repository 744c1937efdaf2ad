/*
 * Plays each face on a fresh stage and checks the parts at three moments: at once, at a frame on
 * the way and after the movement has ended. The expectations sit in a table of shifts and scales
 * relative to rest, which the fixture's at and scaled helpers turn into window coordinates.
 * Further tests follow the mouth's hop and the rolling pupils step by step, check the last scene's
 * variants, and count running actions to see which faces cut off an earlier one.
 */
#include "tests/scenarios/PatientFaces.h"

#include <string>

namespace
{

using namespace testsupport;
using engine::Vec2;
using P = PatientPart;

/// One row of the face table: what the face shows once it has played out, what it sets at once,
/// and one moment on the way.
struct FaceRow
{
    const char* name;
    void (LivePatient::*start)();
    // Multiplies the vertical scale only; the horizontal one stays Fx. For the happy face, 0.5 *
    // 1.05 = 0.525.
    float faceY;
    Offset hair, ears, nose;
    int mouth; // 0: the mouth is left alone
    // Multiplies the design scale S on both axes, so 0.9 gives 1.125 each way. Like the flip and
    // the starting offset, it is not read when `mouth` is 0.
    float mouthScale;
    bool mouthFlip;
    Offset mouthAtOnce; // where the mouth is put before it hops home
    int lidL, lidR;
    Offset eyes; // whites and lids
    // True: the whites take the uniform scale S, 1.25 both ways. False: they keep the window
    // factors, 2 across and 0.5 up.
    bool whitesScaled;
    Offset pupils;
    int browFrame;
    Offset browL, browR;
    // Must not exceed 80, because the test runs 80 minus this many frames afterwards.
    int midFrames; // a moment on the way: after this many frames, `midPart` shows `midFile`
    P midPart;
    std::string midFile;
};

// Offsets are design points from rest, and `at` multiplies them by the window factors: {0, 5} is
// 2.5 units up in this window, and {5, -5} is 10 to the right and 2.5 down.
const FaceRow Rows[] = {
    {"normal",   &LivePatient::NormalExpression,
     1.0f,       {},
     {},         {},
     14,         1.0f,
     false,      {},
     5,          5,
     {},         true,
     {},         5,
     {},         {},
     1,          P::LeftEyelid,
     lid(3, 'L')},
    {"happy", &LivePatient::happyExpression,
     1.05f,   {0, 2},
     {0, 5},  {0, 5},
     17,      0.9f,
     false,   {0, 5},
     1,       1,
     {0, 5},  false,
     {0, 5},  5,
     {},      {0, 15},
     4,       P::Mouth,
     lips(16)},
    {"sad",    &LivePatient::SadExpression,
     1.02f,    {},
     {0, 5},   {},
     6,        1.0f,
     false,    {},
     6,        6,
     {},       false,
     {0, -15}, 5,
     {},       {},
     3,        P::Mouth,
     lips(5)},
    {"tired",    &LivePatient::TiredExpression,
     0.97f,      {0, -10},
     {0, -5},    {},
     10,         1.0f,
     false,      {},
     10,         10,
     {},         false,
     {0, -15},   6,
     {0, -5},    {0, -5},
     5,          P::RightEyelid,
     lid(8, 'R')},
    {"blinking", &LivePatient::BlinkingEyeExpression,
     0.95f,      {0, -5},
     {},         {},
     0,          0,
     false,      {},
     5,          5,
     {},         true,
     {},         5,
     {},         {},
     14,         P::LeftEyelid,
     lid(8, 'L')},
    {"confused",  &LivePatient::ConfusedExpression,
     0.95f,       {0, -5},
     {},          {},
     11,          1.0f,
     false,       {},
     16,          16,
     {},          true,
     {},          5,
     {},          {},
     1,           P::LeftEyelid,
     lid(16, 'L')},
    {"left eye closed",
     &LivePatient::LeftEyeCloseExpression,
     0.95f,
     {0, -2},
     {0, -10},
     {0, -10},
     12,
     0.8f,
     false,
     {0, -10},
     1,
     15,
     {},
     true,
     {},
     5,
     {5, -5},
     {-5, -5},
     1,
     P::RightEyelid,
     lid(14, 'R')},
    {"right eye closed",
     &LivePatient::RightEyeCloseExpression,
     0.98f,
     {0, -5},
     {0, -10},
     {0, -10},
     12,
     0.8f,
     true,
     {0, -10},
     15,
     1,
     {},
     true,
     {},
     3,
     {5, 5},
     {5, 5},
     1,
     P::LeftEyelid,
     lid(14, 'L')},
    {"weird",  &LivePatient::WeiredExpression,
     0.95f,    {0, -10},
     {0, -7},  {},
     13,       1.0f,
     false,    {0, -10},
     15,       15,
     {},       false,
     {0, -15}, 3,
     {0, -5},  {0, -5},
     3,        P::Mouth,
     lips(12)},
};

TEST_F(PatientFaces, EveryRowOfTheFaceTable)
{
    for (const FaceRow& row : Rows)
    {
        SCOPED_TRACE(row.name);
        // A new stage for each row, so that no shift, picture or running action of the previous
        // face reaches this one.
        newStage();
        (live()->*row.start)();

        // Put in place at once.
        if (row.mouth)
        {
            // No frame has run yet, so these values must be set by the call that starts the face
            // and not reached by a movement.
            EXPECT_TRUE(at(P::Mouth, row.mouthAtOnce));
            EXPECT_TRUE(scaled(P::Mouth, S * row.mouthScale, S * row.mouthScale));
            EXPECT_EQ(part(P::Mouth)->isFlipX(), row.mouthFlip);
        }
        // Whites and lids share one offset and are put there directly, unlike the pupils, which
        // are checked only after the face has played out.
        for (P eye : {P::LeftEyeWhite, P::RightEyeWhite, P::LeftEyelid, P::RightEyelid})
            EXPECT_TRUE(at(eye, row.eyes));
        EXPECT_EQ(file(P::LeftEyebrow), brow(row.browFrame, 'L'));
        EXPECT_EQ(file(P::RightEyebrow), brow(row.browFrame, 'R'));

        frames(row.midFrames);
        EXPECT_EQ(file(row.midPart), row.midFile) << "after " << row.midFrames << " frames";

        // Played out (the confused pupils roll for 1.2 s).
        frames(80 - row.midFrames);
        EXPECT_TRUE(scaled(P::Face, Fx, Fy * row.faceY));
        EXPECT_TRUE(at(P::Hair, row.hair));
        EXPECT_TRUE(at(P::LeftEar, row.ears));
        EXPECT_TRUE(at(P::RightEar, row.ears));
        EXPECT_TRUE(at(P::Nose, row.nose));
        // A face that leaves the mouth alone still shows 14, the picture the patient was built
        // with.
        EXPECT_EQ(file(P::Mouth), lips(row.mouth ? row.mouth : 14));
        EXPECT_TRUE(at(P::Mouth, {})) << "the mouth hops home";
        if (!row.mouth)
        {
            EXPECT_TRUE(scaled(P::Mouth, Fx, Fy)) << "left alone";
        }
        EXPECT_EQ(file(P::LeftEyelid), lid(row.lidL, 'L'));
        EXPECT_EQ(file(P::RightEyelid), lid(row.lidR, 'R'));
        for (P white : {P::LeftEyeWhite, P::RightEyeWhite})
            EXPECT_TRUE(row.whitesScaled ? scaled(white, S, S) : scaled(white, Fx, Fy));
        for (P pupil : {P::LeftPupil, P::RightPupil})
        {
            // Confused has an empty offset here because its pupils have rolled home by now; sad,
            // tired and weird hold theirs 15 design points down, 7.5 in this window.
            EXPECT_TRUE(at(pupil, row.pupils));
            EXPECT_TRUE(scaled(pupil, Fx, Fy));
        }
        EXPECT_TRUE(at(P::LeftEyebrow, row.browL));
        EXPECT_TRUE(at(P::RightEyebrow, row.browR));
        EXPECT_EQ(part(P::Body)->getPosition(), rest(P::Body)) << "the body never takes part";
    }
}

TEST_F(PatientFaces, TheHappyMouthHopsHomeOnceAfterItsThreeFrames)
{
    live()->happyExpression();
    // 0.15 s of frames, then half of the 0.3 s hop: halfway down from +5 and 2 points up.
    frames(18);
    // With Fy at 0.5 this is 1.25 + 2 = 3.25 above rest. The offset follows the window factor,
    // while the 2 of the hop is added unscaled.
    EXPECT_NEAR(part(P::Mouth)->getPosition().y, rest(P::Mouth).y + 2.5f * Fy + 2, 0.05f);
    EXPECT_EQ(part(P::Mouth)->getPosition().x, rest(P::Mouth).x);
}

TEST_F(PatientFaces, TheConfusedPupilsRollRoundAndComeHome)
{
    live()->ConfusedExpression();
    // The two eyes differ only in the first look, and the last entry brings both home. Each entry
    // is an offset from rest, not from the look before.
    const Offset left[] = {{-13, -15}, {-17, -16}, {-13, -18}, {16, -16}, {-14, -1}, {0, 0}};
    const Offset right[] = {{-11, -18}, {-17, -16}, {-13, -18}, {16, -16}, {-14, -1}, {0, 0}};
    for (int move = 0; move < 6; ++move)
    {
        // Six looks of 12 frames make 72 frames, or 1.2 s in all. Checking at the end of each look
        // catches a wrong stop that the final position would hide.
        frames(12); // each look takes 0.2 s
        EXPECT_TRUE(at(P::LeftPupil, left[move])) << "look " << move + 1;
        EXPECT_TRUE(at(P::RightPupil, right[move])) << "look " << move + 1;
    }
}

TEST_F(PatientFaces, TheLastScenesConfusedLookStopsFarLeftAndItsTiredFaceSinksFurther)
{
    newStageWith(PatientTraits::phase5());
    live()->ConfusedExpression();
    // 60 frames are five looks of 0.2 s. The second 60 would give time for the sixth look that
    // takes the default patient's pupils home, so an unchanged position shows that it is absent
    // here.
    frames(60);
    EXPECT_TRUE(at(P::LeftPupil, {-17, -1}));
    EXPECT_TRUE(at(P::RightPupil, {-17, -1}));
    frames(60);
    EXPECT_TRUE(at(P::LeftPupil, {-17, -1})) << "no move back";
    live()->TiredExpression();
    frames(30);
    // The default patient's tired face goes to 0.97. In this window that is 0.485 against 0.475
    // here, far enough apart for the tolerance of `scaled`.
    EXPECT_TRUE(scaled(P::Face, Fx, Fy * 0.95f));
}

/// Which faces stop what earlier faces started on a part.
struct StopCase
{
    const char* name;
    void (LivePatient::*first)();
    void (LivePatient::*second)();
    P part;
    // 1 means that only the second face's action is left on the part; 2 means that the first
    // face's action runs on beside it.
    std::size_t actionsAfter;
};

TEST_F(PatientFaces, OnlyTheStatedFacesStopWhatAnEarlierFaceStarted)
{
    const StopCase cases[] = {
        {"sad stops the rolling pupils", &LivePatient::ConfusedExpression, &LivePatient::SadExpression, P::LeftPupil,
         1},
        {"tired stops them", &LivePatient::ConfusedExpression, &LivePatient::TiredExpression, P::RightPupil, 1},
        {"blinking stops them", &LivePatient::ConfusedExpression, &LivePatient::BlinkingEyeExpression, P::LeftPupil, 1},
        {"the left-eye face stops them", &LivePatient::ConfusedExpression, &LivePatient::LeftEyeExpression,
         P::LeftPupil, 1},
        {"weird lets them roll on", &LivePatient::ConfusedExpression, &LivePatient::WeiredExpression, P::LeftPupil, 2},
        {"happy stops the face", &LivePatient::TiredExpression, &LivePatient::happyExpression, P::Face, 1},
        {"happy stops the hair", &LivePatient::TiredExpression, &LivePatient::happyExpression, P::Hair, 1},
        {"sad leaves the face", &LivePatient::TiredExpression, &LivePatient::SadExpression, P::Face, 2},
    };
    for (const StopCase& c : cases)
    {
        newStage();
        (live()->*c.first)();
        // Three frames let the first face get under way while its movement is still far from done;
        // the pupil roll, for one, lasts 72 frames.
        frames(3);
        (live()->*c.second)();
        // Counted right after the second face starts, with no frame between, so an action missing
        // from the count was stopped and did not simply run out.
        EXPECT_EQ(part(c.part)->numberOfRunningActions(), c.actionsAfter) << c.name;
    }
}

} // namespace
