#include "engine/resources/Image.h"
#include "tests/scenarios/PatientStage.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"

#include <cstdlib>
#include <string>

namespace
{

/// Each face at its fullest, by the frames it has had: the mouth and lids have reached their
/// face, and the moves are under way or done.
struct Shot
{
    const char* name;
    void (LivePatient::*start)();
    int frames;
};

const Shot Shots[] = {
    {"normal", &LivePatient::NormalExpression, 20},
    {"happy", &LivePatient::happyExpression, 12},
    {"sad", &LivePatient::SadExpression, 14},
    {"tired", &LivePatient::TiredExpression, 14},
    {"left-eye", &LivePatient::LeftEyeExpression, 20},
    {"right-eye", &LivePatient::RightEyeExpression, 20},
    {"blinking", &LivePatient::BlinkingEyeExpression, 14},
    {"confused", &LivePatient::ConfusedExpression, 30},
    {"left-eye-closed", &LivePatient::LeftEyeCloseExpression, 12},
    {"right-eye-closed", &LivePatient::RightEyeCloseExpression, 12},
    {"weird", &LivePatient::WeiredExpression, 20},
};

/// Pixels of the head (design box x 180..580, y 280..800) that differ clearly between two shots.
int headPixelsChanged(const engine::Image& a, const engine::Image& b)
{
    int changed = 0;
    for (int y = 280; y < 800; y += 2)
        for (int x = 180; x < 580; x += 2)
        {
            engine::Color4B p = testsupport::pixelAtFromBottom(a, x, y);
            engine::Color4B q = testsupport::pixelAtFromBottom(b, x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60)
                ++changed;
        }
    return changed;
}

class PatientShots : public testsupport::PatientFixture
{
protected:
    /// QUILLON_FACE_SHOTS names a folder to keep the pictures in, for people to look at.
    static std::string shotFolder()
    {
        const char* wanted = std::getenv("QUILLON_FACE_SHOTS");
        return wanted && *wanted ? wanted : testsupport::makeTempDir("face-shots");
    }
};

TEST_F(PatientShots, EveryFaceShowsClearlyOnTheHead)
{
    std::string folder = shotFolder();
    std::string restPath = folder + "/rest.png";
    frames(2);
    ASSERT_TRUE(game().screenshot(restPath));
    engine::Image rest;
    ASSERT_TRUE(rest.loadFile(restPath));
    for (const Shot& shot : Shots)
    {
        newStage();
        (live()->*shot.start)();
        frames(shot.frames);
        std::string path = folder + "/" + shot.name + ".png";
        ASSERT_TRUE(game().screenshot(path)) << path;
        engine::Image face;
        ASSERT_TRUE(face.loadFile(path));
        // The normal face opens the lids a little wider than at rest; every other face changes more.
        EXPECT_GT(headPixelsChanged(rest, face), 40) << shot.name << " looks like the resting face";
    }
}

} // namespace
