/*
 * Checks the two eye faces, each of which draws one of three looks at random when started. The
 * test reads the number drawn back from the patient and uses it to pick the expected look from a
 * table, so it need not know what a seed leads to. A second test repeats the draws with equal
 * seeds to show that they can be replayed.
 */
#include "tests/scenarios/PatientFaces.h"

#include <string>

namespace
{

using namespace testsupport;
using P = PatientPart;

/// One look of the left-eye or right-eye face.
struct EyeLook
{
    int mouth;
    int lidL, lidR;
    // Multiplied by Fx and Fy: 0.9 and 1.05 give a pupil scale of 1.8 by 0.525.
    float pupilWidth, pupilHeight; // of the window factors
    Offset pupilL, pupilR;
    // When set, the left white stands 11 design points below rest, 5.5 in this window; the right
    // white stays at rest in every look.
    bool leftWhiteDown;
    char rightBrowSide; // the right brow shows the left picture in some looks
    Offset browL, browR;
};

// Indexed by the drawn number minus one, so the order of the rows matters.
const EyeLook LeftLooks[3] = {
    {5, 8, 8, 0.9f, 1.05f, {-10, 0}, {-12, 0}, false, 'L', {}, {}},
    {8, 5, 5, 1, 1, {-7, 7}, {-7, 7}, false, 'R', {0, 10}, {0, -10}},
    {5, 1, 3, 1, 1, {-7, -10}, {-7, -10}, true, 'R', {0, 5}, {0, -5}},
};
const EyeLook RightLooks[3] = {
    {5, 8, 8, 0.9f, 1.05f, {12, 0}, {12, 0}, false, 'L', {5, -5}, {-5, -5}},
    {10, 5, 5, 0.9f, 1.05f, {12, -7}, {12, -7}, false, 'R', {0, 5}, {0, -5}},
    {11, 1, 1, 0.9f, 1.05f, {12, 0}, {12, 0}, true, 'R', {0, -5}, {0, 5}},
};

TEST_F(PatientFaces, TheEyeFacesDrawOneOfThreeLooksFromTheSeededSource)
{
    for (bool right : {false, true})
    {
        // Starts anew for each face, so the left and the right one must each show all three looks.
        bool seen[3] = {};
        for (std::uint64_t seed = 1; seed <= 12; ++seed)
        {
            newStageWith(PatientTraits::phase1(), seed);
            right ? live()->RightEyeExpression() : live()->LeftEyeExpression();
            int drawn = right ? live()->rightEyeDraw() : live()->leftEyeDraw();
            // Both limits are fatal because the number indexes `seen` and the look table just
            // below.
            ASSERT_GE(drawn, 1);
            ASSERT_LE(drawn, 3);
            seen[drawn - 1] = true;
            SCOPED_TRACE(std::string(right ? "right" : "left") + " look " + std::to_string(drawn) + ", seed " +
                         std::to_string(seed));
            const EyeLook& look = (right ? RightLooks : LeftLooks)[drawn - 1];
            // 45 frames, 0.75 s, after which pictures, shifts and scales are expected to be final.
            frames(45);
            EXPECT_TRUE(scaled(P::Face, Fx, Fy * 1.05f));
            // The right-eye face lifts the hair by 2 design points, 1 in this window; the left-eye
            // face leaves it at rest.
            EXPECT_TRUE(at(P::Hair, {0, right ? 2.0f : 0.0f}));
            EXPECT_TRUE(at(P::LeftEar, {}));
            EXPECT_TRUE(at(P::Nose, {}));
            EXPECT_EQ(file(P::Mouth), lips(look.mouth));
            EXPECT_TRUE(at(P::Mouth, {}));
            EXPECT_TRUE(scaled(P::Mouth, S, S));
            EXPECT_EQ(file(P::LeftEyelid), lid(look.lidL, 'L'));
            EXPECT_EQ(file(P::RightEyelid), lid(look.lidR, 'R'));
            EXPECT_TRUE(at(P::LeftPupil, look.pupilL));
            EXPECT_TRUE(at(P::RightPupil, look.pupilR));
            EXPECT_TRUE(scaled(P::LeftPupil, Fx * look.pupilWidth, Fy * look.pupilHeight));
            EXPECT_TRUE(at(P::LeftEyeWhite, look.leftWhiteDown ? Offset{0, -11} : Offset{}));
            EXPECT_TRUE(at(P::RightEyeWhite, {}));
            EXPECT_EQ(file(P::LeftEyebrow), brow(5, 'L'));
            EXPECT_EQ(file(P::RightEyebrow), brow(5, look.rightBrowSide));
            EXPECT_TRUE(at(P::LeftEyebrow, look.browL));
            EXPECT_TRUE(at(P::RightEyebrow, look.browR));
        }
        EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << "twelve seeds show all three looks";
    }
}

TEST_F(PatientFaces, TheSameSeedDrawsTheSameLook)
{
    // In both runs the left face starts before the right one. That order has to match, or a source
    // used by both could hand them different numbers.
    for (std::uint64_t seed : {3u, 11u, 29u})
    {
        newStageWith(PatientTraits::phase1(), seed);
        live()->LeftEyeExpression();
        live()->RightEyeExpression();
        int left = live()->leftEyeDraw();
        int right = live()->rightEyeDraw();
        newStageWith(PatientTraits::phase1(), seed);
        live()->LeftEyeExpression();
        live()->RightEyeExpression();
        EXPECT_EQ(live()->leftEyeDraw(), left);
        EXPECT_EQ(live()->rightEyeDraw(), right);
    }
}

} // namespace
