/*
 * Compares the patient as built with a table of its parts. The scene is read through its node
 * dump, while resting places, gaze centres and pictures are asked of the live patient.
 * drawingOrder() sorts the table the way the scene draws, and expectDumpShows() checks the dump
 * against it part by part. Tests that change the window, the layout or the traits call newStage()
 * afterwards, because these take effect when a patient is built.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/state/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeDump.h"
#include "engine/scene/Scene.h"
#include "tests/scenarios/PatientStage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using engine::Vec2;
using P = PatientPart;

// Positions are in the 768 by 1024 design window. The order of the rows counts too, since it
// decides between parts of equal z.
struct PartRow
{
    P part;
    const char* file;
    int z;
    float x, y;
};

// The assembly as the pictures were drawn for it, in the order the parts are added.
const PartRow Assembly[] = {
    {P::LeftEar, "char1_ear_L.png", 0, 205, 431},
    {P::RightEar, "char1_ear_R.png", 0, 554, 431},
    {P::Face, "char1_face.png", 2, 373, 530},
    {P::Body, "char_1_body.png", 3, 382, 510},
    {P::Hair, "char1_hair.png", 4, 378, 728},
    {P::LeftEyebrow, "char1_eyebrow_5_L.png", 7, 290, 590},
    {P::RightEyebrow, "char1_eyebrow_5_R.png", 7, 458, 590},
    {P::LeftEyeWhite, "char1_whitepart_L.png", 4, 300, 470},
    {P::RightEyeWhite, "char1_whitepart_R.png", 4, 448, 470},
    {P::LeftEyelid, "char1_eyeani_2_L.png", 6, 290, 500},
    {P::RightEyelid, "char1_eyeani_2_R.png", 6, 458, 500},
    {P::LeftPupil, "char1_eyeball_L.png", 4, 300, 465},
    {P::RightPupil, "char1_eyeball_R.png", 4, 448, 465},
    {P::Nose, "char1_nose.png", 4, 375, 410},
    {P::Mouth, "char1_lips14.png", 4, 380, 350},
    {P::Line, "char1_line.png", 0, 378, 632},
};

class PatientAssembly : public testsupport::PatientFixture
{
protected:
    /// The character layer's children as the node dump shows them, in drawing order.
    nlohmann::json dumpedParts() const
    {
        // The dump is text, so it is parsed back into a tree before the layers are looked for.
        nlohmann::json scene =
            nlohmann::json::parse(engine::dumpNodeTree(engine::Director::getInstance().getRunningScene()));
        const nlohmann::json& stage = scene["children"].at(0);
        nlohmann::json parts = nlohmann::json::array();
        // The character layer is known by its z of 1 among the stage's children.
        for (const nlohmann::json& layer : stage["children"])
            if (layer["z"] == 1)
                for (const nlohmann::json& child : layer["children"])
                    if (child.value("name", "") != "patient") // the live patient's own, invisible node
                        parts.push_back(child);
        return parts;
    }

    /// Drawing order: by z, then by order of adding.
    static std::vector<PartRow> drawingOrder(int whiteZ, int lidZ)
    {
        // Works on a copy, so the changed z values do not reach the shared table.
        std::vector<PartRow> rows(std::begin(Assembly), std::end(Assembly));
        for (PartRow& row : rows)
        {
            if (row.part == P::LeftEyeWhite || row.part == P::RightEyeWhite)
                row.z = whiteZ;
            if (row.part == P::LeftEyelid || row.part == P::RightEyelid)
                row.z = lidZ;
        }
        // The sort must be stable: at z 4 the eye whites and the pupils tie, and only the order of
        // adding keeps the pupils on top.
        std::stable_sort(rows.begin(), rows.end(), [](const PartRow& a, const PartRow& b) { return a.z < b.z; });
        return rows;
    }

    void expectDumpShows(const std::vector<PartRow>& order, float fx, float fy)
    {
        nlohmann::json parts = dumpedParts();
        // The sizes are compared first so that the indexes below stay in range. A failure here
        // leaves only this helper, and the calling test goes on.
        ASSERT_EQ(parts.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i)
        {
            const PartRow& row = order[i];
            SCOPED_TRACE(row.file);
            EXPECT_EQ(parts[i]["file"], row.file) << "drawn in place " << i;
            EXPECT_EQ(parts[i]["z"], row.z);
            // The factors apply to places and sizes alike: with 2 and 0.5 the left pupil at (300,
            // 465) moves to (600, 232.5).
            EXPECT_FLOAT_EQ(parts[i]["position"][0].get<float>(), row.x * fx);
            EXPECT_FLOAT_EQ(parts[i]["position"][1].get<float>(), row.y * fy);
            EXPECT_FLOAT_EQ(parts[i]["scale"][0].get<float>(), fx);
            EXPECT_FLOAT_EQ(parts[i]["scale"][1].get<float>(), fy);
            EXPECT_EQ(parts[i]["anchor"], nlohmann::json::array({0.5, 0.5}));
        }
    }
};

TEST_F(PatientAssembly, EveryPartStandsAtItsPlaceWithItsPictureAndZAndRestsThere)
{
    expectDumpShows(drawingOrder(4, 6), 1, 1);
    for (const PartRow& row : Assembly)
        EXPECT_EQ(rest(row.part), Vec2(row.x, row.y)) << row.file;
    EXPECT_EQ(live()->patient().leftGazeCentre(), Vec2(300, 465));
    EXPECT_EQ(live()->patient().rightGazeCentre(), Vec2(448, 465));
}

TEST_F(PatientAssembly, TheRestingFaceKeepsMouthFourteenAndLidsTwoUntilAFaceRuns)
{
    // Two seconds without any face being asked for, in which neither mouth nor lids may change by
    // themselves.
    frames(120);
    EXPECT_EQ(file(P::Mouth), "char1_lips14.png");
    EXPECT_EQ(file(P::LeftEyelid), "char1_eyeani_2_L.png");
    EXPECT_EQ(file(P::RightEyelid), "char1_eyeani_2_R.png");
    live()->SadExpression();
    frames(60);
    EXPECT_EQ(file(P::Mouth), "char1_lips6.png");
}

TEST_F(PatientAssembly, AWindowOfOtherProportionsScalesPositionsAndPartsByItsFactors)
{
    engine::View& view = engine::Director::getInstance().getView();
    // The factors follow from the design window: 1536 / 768 = 2 across and 512 / 1024 = 0.5
    // upwards.
    view.setDesignResolutionSize(engine::Size(1536, 512), engine::ResolutionPolicy::ExactFit);
    newStage();
    expectDumpShows(drawingOrder(4, 6), 2, 0.5f);
    EXPECT_EQ(live()->patient().leftGazeCentre(), Vec2(600, 232.5f));
    // The view belongs to the one Director, so the usual size is put back for whatever is built
    // next.
    view.setDesignResolutionSize(engine::Size(768, 1024), engine::ResolutionPolicy::ExactFit);
}

TEST_F(PatientAssembly, TheTallLayoutStretchesTheBodyDownAndItRestsThere)
{
    // The layout has to be chosen before newStage(), which places and stretches the body for it.
    checkwinsize = 1;
    newStage();
    QelImage* body = part(P::Body);
    EXPECT_EQ(body->getPosition(), Vec2(382, 630));
    EXPECT_FLOAT_EQ(body->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(body->getScaleY(), 1.55f);
    EXPECT_EQ(rest(P::Body), Vec2(382, 630));
    EXPECT_EQ(part(P::Face)->getPosition(), Vec2(373, 530)) << "only the body changes";
}

TEST_F(PatientAssembly, TheLastScenesPatientLaysItsEyesOneLowerInTheSameOrder)
{
    newStage(PatientTraits::phase5());
    // With z 3 the eye whites come straight after the body and before the hair, whereas at z 4
    // they follow the hair. The lids at 5 still lie above the pupils and below the eyebrows.
    expectDumpShows(drawingOrder(3, 5), 1, 1);
}

TEST_F(PatientAssembly, NoLayerMakesNoPatientAndAnUnbuiltPatientIgnoresFacesAndGestures)
{
    EXPECT_EQ(LivePatient::CreateCharacter(nullptr), nullptr);
    // This patient has no parts, so each call below has to return without touching one and without
    // building any.
    Patient unbuilt;
    PatientExpressions faces(unbuilt);
    unbuilt.CharacterSelect();
    faces.play(Expression::Weird);
    faces.play(Expression::LeftEye);
    unbuilt.pupilsFollow(Vec2(10, 10));
    unbuilt.leanTowards(Vec2(10, 10));
    unbuilt.pupilsToRest();
    EXPECT_FALSE(unbuilt.isCreated());
    EXPECT_EQ(faces.leftEyeDraw(), 0) << "nothing drawn from the random source";
}

} // namespace
