/*
 * Drives the patient by touches on the test stage and checks what they do to the pupils, the lean
 * of the face and the timing of the random faces. The timing tests go through frameOfLog, which
 * steps frame by frame until a wanted log line appears and answers the frame number, so that
 * periods can be compared as exact frame counts. Times are in frames at 60 a second: 300 for the 5
 * s period, 30 for half a second.
 */
#include "Classes/kit/QelImage.h"
#include "tests/scenarios/PatientStage.h"
#include "tests/support/LogCapture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using engine::TouchPhase;
using engine::Vec2;
using P = PatientPart;

::testing::AssertionResult near(Vec2 actual, Vec2 expected)
{
    // Each axis is compared on its own with an absolute tolerance, which absorbs float rounding in
    // the products with 0.023 and 0.01.
    if (std::abs(actual.x - expected.x) < 1e-3f && std::abs(actual.y - expected.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << "), expected (" << expected.x << ", "
                                         << expected.y << ")";
}

/// The numbers the random face logs (1 to 11), with the frame each came in.
struct Draw
{
    int number;
    int frame;
};

// The random face logs its number alone on a line, so a line made only of digits counts as a draw.
// The empty line is excluded because it too has no character outside the digits.
bool isDrawLine(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

class PatientGestures : public testsupport::PatientFixture
{
protected:
    /// Runs single frames until a log line satisfying `wanted` comes or `limit` frames pass;
    /// answers the frame it came in (-1: none).
    template <typename Wanted> int frameOfLog(testsupport::LogCapture& log, int limit, Wanted wanted)
    {
        for (int i = 0; i < limit; ++i)
        {
            // Drops what earlier frames logged, including frames run before this call, so a match
            // comes from the frame just run. The first match in a frame wins, and m_logged keeps
            // its old text when none comes.
            log.clear();
            frames(1);
            for (const auto& line : log.lines())
                if (wanted(line.text))
                {
                    m_logged = line.text;
                    return frameNow();
                }
        }
        return -1;
    }

    /// The line frameOfLog found last.
    std::string m_logged;
};

TEST_F(PatientGestures, PupilsLookTowardsTheFingerByPointZeroTwentyThreeOfTheWay)
{
    touch(TouchPhase::Began, 300, 465); // the left gaze centre
    frames(1);
    EXPECT_TRUE(near(part(P::LeftPupil)->getPosition(), Vec2(300, 465))) << "looked at, it stays";
    // The shift grows with the distance from each eye's own centre: (300 - 448) * 0.023 = -3.404,
    // so the right pupil moves left while the left one stays.
    EXPECT_TRUE(near(part(P::RightPupil)->getPosition(), Vec2(448 - 148 * 0.023f, 465)));
    touch(TouchPhase::Moved, 400, 465);
    frames(1);
    EXPECT_TRUE(near(part(P::LeftPupil)->getPosition(), Vec2(302.3f, 465))) << "100 points right: 2.3";
    touch(TouchPhase::Moved, 0, 1024); // the far corner: the furthest a pupil ever looks
    frames(1);
    // 300 points left and 559 up from the centre give a shift of (-6.9, 12.857).
    EXPECT_TRUE(near(part(P::LeftPupil)->getPosition(), Vec2(300 - 6.9f, 465 + 559 * 0.023f)));
    touch(TouchPhase::Ended, 0, 1024);
    frames(1);
    // Compared exactly: letting go sets the pupils to their rest point and leaves no remainder.
    EXPECT_EQ(part(P::LeftPupil)->getPosition(), rest(P::LeftPupil));
    EXPECT_EQ(part(P::RightPupil)->getPosition(), rest(P::RightPupil));
}

TEST_F(PatientGestures, ATapLeavesTheFaceLeaningOnePercentAndNoseAndMouthHalfThatTowardsIt)
{
    const Vec2 tap(700, 900);
    const P leanFull[] = {P::Hair,         P::LeftEar,    P::RightEar,    P::Face,         P::LeftEyebrow,
                          P::RightEyebrow, P::LeftEyelid, P::RightEyelid, P::LeftEyeWhite, P::RightEyeWhite};
    touch(TouchPhase::Began, tap.x, tap.y);
    frames(1);
    touch(TouchPhase::Ended, tap.x, tap.y);
    frames(1);
    // For the hair, resting at (378, 728), the way to the tap is (322, 172), so it leans by (3.22,
    // 1.72). The nose, at half the share, moves from (375, 410) by (1.625, 2.45).
    for (P p : leanFull)
        EXPECT_TRUE(near(part(p)->getPosition(), rest(p) + (tap - rest(p)) * 0.01f)) << static_cast<int>(p);
    for (P p : {P::Nose, P::Mouth})
        EXPECT_TRUE(near(part(p)->getPosition(), rest(p) + (tap - rest(p)) * 0.005f)) << static_cast<int>(p);
    // Body and line never lean, and the pupils are home again because the finger has been lifted.
    for (P p : {P::Body, P::Line, P::LeftPupil, P::RightPupil})
        EXPECT_EQ(part(p)->getPosition(), rest(p)) << static_cast<int>(p);
    // No random faces were started on this stage, so in these two seconds nothing but the lean
    // itself could move the hair back.
    frames(120);
    EXPECT_TRUE(near(part(P::Hair)->getPosition(), rest(P::Hair) + (tap - rest(P::Hair)) * 0.01f))
        << "it stays leant until a face moves it";
}

TEST_F(PatientGestures, ADragLeansAfterTheFingerAndTheReleasePointIsWhereItStays)
{
    touch(TouchPhase::Began, 100, 100);
    frames(1);
    touch(TouchPhase::Moved, 600, 200);
    frames(1);
    // The lean is measured from rest and not from where the part stands now. A longer drag
    // therefore replaces the earlier lean: (2.27, -3.3) here, then (2.77, -2.8) at the release
    // point.
    EXPECT_TRUE(near(part(P::Face)->getPosition(), rest(P::Face) + (Vec2(600, 200) - rest(P::Face)) * 0.01f));
    touch(TouchPhase::Ended, 650, 250);
    frames(1);
    EXPECT_TRUE(near(part(P::Face)->getPosition(), rest(P::Face) + (Vec2(650, 250) - rest(P::Face)) * 0.01f));
    EXPECT_TRUE(near(part(P::Mouth)->getPosition(), rest(P::Mouth) + (Vec2(650, 250) - rest(P::Mouth)) * 0.005f));
}

TEST_F(PatientGestures, TouchingPausesTheRandomFacesAndLettingGoStartsAFullPeriod)
{
    testsupport::LogCapture log;
    live()->startRandomExpressions();
    int started = frameNow();
    EXPECT_EQ(frameOfLog(log, 400, isDrawLine), started + 300) << "every 5 s";
    touch(TouchPhase::Began, 500, 500);
    frames(100);
    // 500 more frames are longer than a full period, so a timer that was still running would show
    // itself.
    EXPECT_EQ(frameOfLog(log, 500, isDrawLine), -1) << "no random face while the finger is down";
    touch(TouchPhase::Ended, 500, 500);
    // The release is handled in the next frame to run, so the new period counts from one frame
    // after the current one.
    int released = frameNow() + 1;
    EXPECT_EQ(frameOfLog(log, 400, isDrawLine), released + 300);
}

TEST_F(PatientGestures, ADoubleTapPullsTheWeirdFaceNormalHalfASecondLaterAndRestartsTheTimer)
{
    testsupport::LogCapture log;
    live()->startRandomExpressions();
    // Uses up 200 of the 300 frames before the first random face. Without a restart the next one
    // would be due long before tapped + 300, which the last check rules out.
    frames(200);
    touch(TouchPhase::Began, 400, 300);
    frames(2);
    touch(TouchPhase::Ended, 400, 300);
    frames(4);
    touch(TouchPhase::Began, 400, 300);
    frames(2);
    touch(TouchPhase::Ended, 400, 300);
    int tapped = frameOfLog(log, 30, [](const std::string& text) { return text == "Double tap"; });
    ASSERT_GT(tapped, 0);
    EXPECT_EQ(file(P::LeftEyebrow), "char1_eyebrow_3_L.png") << "the weird face";
    // 20, 9 and 1 frames add up to the 30 of half a second: the normal face is still pending after
    // 29 and has run after 30.
    frames(20);
    EXPECT_EQ(file(P::LeftEyelid), "char1_eyeani_15_L.png");
    EXPECT_EQ(file(P::Mouth), "char1_lips13.png");
    EXPECT_TRUE(live()->isNormalExpressionPending());
    frames(9);
    EXPECT_TRUE(live()->isNormalExpressionPending()) << "0.5 s, not sooner";
    frames(1);
    EXPECT_FALSE(live()->isNormalExpressionPending());
    EXPECT_EQ(file(P::Mouth), "char1_lips14.png") << "normal again";
    EXPECT_EQ(file(P::LeftEyebrow), "char1_eyebrow_5_L.png");
    EXPECT_EQ(frameOfLog(log, 400, isDrawLine), tapped + 300) << "the next random face 5 s after the double tap";
}

/// The face each number of the random draw shows 0.75 s later: lids, mouth (0: unchanged) and
/// brows. The eye faces are told apart by the look they drew.
struct Signature
{
    int lidL, lidR, mouth, brow;
};

// `number` must lie between 1 and 11. For 4 and 5 the stage must already have played that eye
// face, because the look drawn, 1 to 3, is used as an index after taking one off.
Signature expectedFace(int number, const LivePatient& stage)
{
    static const Signature leftLooks[3] = {{8, 8, 5, 5}, {5, 5, 8, 5}, {1, 3, 5, 5}};
    static const Signature rightLooks[3] = {{8, 8, 5, 5}, {5, 5, 10, 5}, {1, 1, 11, 5}};
    // Indexed by the number itself. Entry 0 is never asked for, and 4 and 5 stay empty because the
    // look tables answer for them.
    static const Signature faces[12] = {{},
                                        {1, 1, 17, 5},
                                        {6, 6, 6, 5},
                                        {10, 10, 10, 6},
                                        {},
                                        {},
                                        {5, 5, 0, 5},
                                        {16, 16, 11, 5},
                                        {1, 15, 12, 5},
                                        {15, 1, 12, 3},
                                        {5, 5, 14, 5},
                                        {15, 15, 13, 3}};
    if (number == 4)
        return leftLooks[stage.leftEyeDraw() - 1];
    if (number == 5)
        return rightLooks[stage.rightEyeDraw() - 1];
    return faces[number];
}

TEST_F(PatientGestures, EveryFiveSecondsARandomFaceAndTheNormalFaceAfterPointEightOrForConfusedOnePointFive)
{
    testsupport::LogCapture log;
    live()->startRandomExpressions();
    std::vector<Draw> draws;
    // Twelve slots, so that a number up to 11 can be used as the index directly; slot 0 stays
    // false.
    bool seen[12] = {};
    for (int d = 0; d < 60; ++d)
    {
        // One frame more than a period, enough for the first draw after 300 frames. Later draws
        // come sooner, as part of their period has already been spent on the checks below.
        int frame = frameOfLog(log, 301, isDrawLine);
        ASSERT_GT(frame, 0);
        int number = std::atoi(m_logged.c_str());
        // Fatal limits, because the number goes on to index `seen` and the table in expectedFace.
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 11);
        seen[number] = true;
        if (!draws.empty())
        {
            EXPECT_EQ(frame - draws.back().frame, 300);
        }
        draws.push_back({number, frame});
        SCOPED_TRACE("draw " + std::to_string(number));

        // Number 7 is the confused face, whose pupils roll for 1.2 s; it gets 90 frames (1.5 s)
        // before the normal face, the others 48 (0.8 s).
        int normalAfter = number == 7 ? 90 : 48;
        frames(45);
        Signature face = expectedFace(number, *live());
        EXPECT_EQ(file(P::LeftEyelid), "char1_eyeani_" + std::to_string(face.lidL) + "_L.png");
        EXPECT_EQ(file(P::RightEyelid), "char1_eyeani_" + std::to_string(face.lidR) + "_R.png");
        // 0 marks the blinking face, number 6, which leaves the mouth with whatever picture it
        // had.
        if (face.mouth)
        {
            EXPECT_EQ(file(P::Mouth), "char1_lips" + std::to_string(face.mouth) + ".png");
        }
        EXPECT_EQ(file(P::LeftEyebrow), "char1_eyebrow_" + std::to_string(face.brow) + "_L.png");
        // Together with the 45 frames above this stops one frame short of the change: 45 + 2 = 47
        // of 48, or 45 + 44 = 89 of 90. The single frame that follows must bring the normal face.
        frames(normalAfter - 46);
        EXPECT_TRUE(live()->isNormalExpressionPending());
        frames(1);
        EXPECT_FALSE(live()->isNormalExpressionPending()) << "normal after " << normalAfter << " frames";
        EXPECT_EQ(file(P::LeftEyebrow), "char1_eyebrow_5_L.png");
    }
    EXPECT_TRUE(seen[7]) << "the seed shows the confused face";
    int kinds = 0;
    for (bool s : seen)
        kinds += s;
    // Up to 11 kinds are possible. Nine are enough, since 60 draws need not hit every number.
    EXPECT_GE(kinds, 9);

    // A replay with the same seed draws the same faces.
    newStage();
    live()->startRandomExpressions();
    for (std::size_t d = 0; d < 10; ++d)
    {
        ASSERT_GT(frameOfLog(log, 301, isDrawLine), 0);
        // `draws` holds 60 entries by now, because a missing draw would have ended the test, so
        // the first ten can be indexed directly.
        EXPECT_EQ(std::atoi(m_logged.c_str()), draws[d].number);
    }
}

} // namespace
