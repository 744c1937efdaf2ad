#include "Classes/kit/QelImage.h"
#include "engine/scene/Director.h"
#include "tests/scenarios/PatientStage.h"

#include <string>

namespace
{

using engine::Vec2;
using P = PatientPart;

// The faces are checked in a window of other proportions than the design (x factor 2, y factor
// 0.5, design scale 1.25), so that every shift and scale shows which factor it was given.
constexpr float Fx = 2.0f;
constexpr float Fy = 0.5f;
constexpr float S = 1.25f;

struct D
{
    float dx = 0;
    float dy = 0;
};

std::string lips(int frame)
{
    return "char1_lips" + std::to_string(frame) + ".png";
}
std::string lid(int frame, char side)
{
    return "char1_eyeani_" + std::to_string(frame) + "_" + side + ".png";
}
std::string brow(int frame, char side)
{
    return "char1_eyebrow_" + std::to_string(frame) + "_" + side + ".png";
}

class PatientFaces : public testsupport::PatientFixture
{
protected:
    void SetUp() override
    {
        PatientFixture::SetUp();
        engine::Director::getInstance().getView().setDesignResolutionSize(engine::Size(768 * Fx, 1024 * Fy),
                                                                          engine::ResolutionPolicy::ExactFit);
        newStage();
    }
    void TearDown() override
    {
        engine::Director::getInstance().getView().setDesignResolutionSize(engine::Size(768, 1024),
                                                                          engine::ResolutionPolicy::ExactFit);
        PatientFixture::TearDown();
    }
    void newStageWith(const PatientTraits& traits, std::uint64_t seed = 7) { newStage(traits, seed); }

    /// Passes when `which` stands at its rest moved by `d` design points.
    ::testing::AssertionResult at(P which, D d) const
    {
        Vec2 expected = rest(which) + Vec2(d.dx * Fx, d.dy * Fy);
        Vec2 actual = part(which)->getPosition();
        if (std::abs(actual.x - expected.x) < 0.01f && std::abs(actual.y - expected.y) < 0.01f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "at (" << actual.x << ", " << actual.y << "), expected (" << expected.x << ", " << expected.y << ")";
    }
    ::testing::AssertionResult scaled(P which, float sx, float sy) const
    {
        QelImage* image = part(which);
        if (std::abs(image->getScaleX() - sx) < 1e-4f && std::abs(image->getScaleY() - sy) < 1e-4f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "scale (" << image->getScaleX() << ", " << image->getScaleY()
                                             << "), expected (" << sx << ", " << sy << ")";
    }
};

/// One row of the face table: what the face shows once it has played out, what it sets at once,
/// and one moment on the way.
struct FaceRow
{
    const char* name;
    void (LivePatient::*start)();
    float faceY;
    D hair, ears, nose;
    int mouth; // 0: the mouth is left alone
    float mouthScale;
    bool mouthFlip;
    D mouthAtOnce; // where the mouth is put before it hops home
    int lidL, lidR;
    D eyes; // whites and lids
    bool whitesScaled;
    D pupils;
    int browFrame;
    D browL, browR;
    int midFrames; // a moment on the way: after this many frames, `midPart` shows `midFile`
    P midPart;
    std::string midFile;
};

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
        newStage();
        (live()->*row.start)();

        // Put in place at once.
        if (row.mouth)
        {
            EXPECT_TRUE(at(P::Mouth, row.mouthAtOnce));
            EXPECT_TRUE(scaled(P::Mouth, S * row.mouthScale, S * row.mouthScale));
            EXPECT_EQ(part(P::Mouth)->isFlipX(), row.mouthFlip);
        }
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
    EXPECT_NEAR(part(P::Mouth)->getPosition().y, rest(P::Mouth).y + 2.5f * Fy + 2, 0.05f);
    EXPECT_EQ(part(P::Mouth)->getPosition().x, rest(P::Mouth).x);
}

TEST_F(PatientFaces, TheConfusedPupilsRollRoundAndComeHome)
{
    live()->ConfusedExpression();
    const D left[] = {{-13, -15}, {-17, -16}, {-13, -18}, {16, -16}, {-14, -1}, {0, 0}};
    const D right[] = {{-11, -18}, {-17, -16}, {-13, -18}, {16, -16}, {-14, -1}, {0, 0}};
    for (int move = 0; move < 6; ++move)
    {
        frames(12); // each look takes 0.2 s
        EXPECT_TRUE(at(P::LeftPupil, left[move])) << "look " << move + 1;
        EXPECT_TRUE(at(P::RightPupil, right[move])) << "look " << move + 1;
    }
}

TEST_F(PatientFaces, TheLastScenesConfusedLookStopsFarLeftAndItsTiredFaceSinksFurther)
{
    newStageWith(PatientTraits::phase5());
    live()->ConfusedExpression();
    frames(60);
    EXPECT_TRUE(at(P::LeftPupil, {-17, -1}));
    EXPECT_TRUE(at(P::RightPupil, {-17, -1}));
    frames(60);
    EXPECT_TRUE(at(P::LeftPupil, {-17, -1})) << "no move back";
    live()->TiredExpression();
    frames(30);
    EXPECT_TRUE(scaled(P::Face, Fx, Fy * 0.95f));
}

/// Which faces stop what earlier faces started on a part.
struct StopCase
{
    const char* name;
    void (LivePatient::*first)();
    void (LivePatient::*second)();
    P part;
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
        frames(3);
        (live()->*c.second)();
        EXPECT_EQ(part(c.part)->numberOfRunningActions(), c.actionsAfter) << c.name;
    }
}

/// One look of the left-eye or right-eye face.
struct EyeLook
{
    int mouth;
    int lidL, lidR;
    float pupilWidth, pupilHeight; // of the window factors
    D pupilL, pupilR;
    bool leftWhiteDown;
    char rightBrowSide; // the right brow shows the left picture in some looks
    D browL, browR;
};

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
        bool seen[3] = {};
        for (std::uint64_t seed = 1; seed <= 12; ++seed)
        {
            newStageWith(PatientTraits::phase1(), seed);
            right ? live()->RightEyeExpression() : live()->LeftEyeExpression();
            int drawn = right ? live()->rightEyeDraw() : live()->leftEyeDraw();
            ASSERT_GE(drawn, 1);
            ASSERT_LE(drawn, 3);
            seen[drawn - 1] = true;
            SCOPED_TRACE(std::string(right ? "right" : "left") + " look " + std::to_string(drawn) + ", seed " +
                         std::to_string(seed));
            const EyeLook& look = (right ? RightLooks : LeftLooks)[drawn - 1];
            frames(45);
            EXPECT_TRUE(scaled(P::Face, Fx, Fy * 1.05f));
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
            EXPECT_TRUE(at(P::LeftEyeWhite, look.leftWhiteDown ? D{0, -11} : D{}));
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
