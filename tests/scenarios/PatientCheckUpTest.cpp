/*
 * Runs the real check-up scene and drives its patient by frames and touches, so the wiring between
 * scene and patient is tested along with the patient. SetUp swaps the scene in, searches its node
 * tree for the patient and notes the frame count from which the tests measure time. The tests then
 * watch part positions, the pending timers and the log, where a random face shows up as a line of
 * digits and a double tap as a line of text.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/CharacterPhase1.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/scenarios/PatientStage.h"
#include "tests/support/LogCapture.h"

#include <string>

namespace
{

using engine::TouchPhase;
using engine::Vec2;
using P = PatientPart;

/// The live patient inside the check-up scene itself, reached through the scene's own handlers.
class PatientInCheckUp : public testsupport::PatientFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, then the scene swap. One frame runs before the running
        // scene is searched and the count is taken, so sinceEntered counts the frames after that
        // one. If the patient is not found, the fatal failure keeps the test body from running,
        // which is why the tests use m_live unchecked.
        PatientFixture::SetUp();
        engine::Director::getInstance().replaceScene(CharacterPhase1::scene());
        frames(1);
        m_enteredAt = engine::Director::getInstance().getFrameCount();
        m_live = findPatient(engine::Director::getInstance().getRunningScene());
        ASSERT_NE(m_live, nullptr) << "the check-up scene has a live patient";
    }

    // Searches depth first, testing a node before its children, and answers the first match or
    // null. The node passed in must not be null, because its children are read.
    static LivePatient* findPatient(engine::Node* node)
    {
        if (auto* live = dynamic_cast<LivePatient*>(node))
            return live;
        for (engine::Node* child : node->getChildren())
            if (LivePatient* found = findPatient(child))
                return found;
        return nullptr;
    }
    int sinceEntered() const { return static_cast<int>(engine::Director::getInstance().getFrameCount() - m_enteredAt); }
    QelImage* scenePart(P which) const { return m_live->patient().part(which); }

    LivePatient* m_live = nullptr;
    std::uint64_t m_enteredAt = 0;
};

TEST_F(PatientInCheckUp, ThePatientStandsOnTheCharacterLayerAndPullsARandomFaceFiveSecondsIn)
{
    engine::Node* characterLayer = m_live->getParent();
    ASSERT_NE(characterLayer, nullptr);
    EXPECT_EQ(characterLayer->getZOrder(), 1);
    EXPECT_EQ(characterLayer->getChildrenCount(), 17u) << "sixteen parts and the patient's own node";
    EXPECT_EQ(scenePart(P::Mouth)->getParent(), characterLayer);
    EXPECT_EQ(scenePart(P::Face)->getPosition(), Vec2(373, 530));
    EXPECT_EQ(m_live->patient().rest(P::Hair), Vec2(378, 728));
    EXPECT_TRUE(m_live->isRandomExpressionScheduled());

    testsupport::LogCapture log;
    int faceAt = -1;
    for (int i = 0; i < 320 && faceAt < 0; ++i)
    {
        // Cleared before each frame, so a line found afterwards belongs to the frame just run. The
        // limit of 320 leaves 20 frames beyond the expected 300; if nothing comes, faceAt stays -1
        // and the check below fails.
        log.clear();
        frames(1);
        // find_first_not_of also answers npos for an empty string, so empty lines have to be ruled
        // out separately.
        for (const auto& line : log.lines())
            if (!line.text.empty() && line.text.find_first_not_of("0123456789") == std::string::npos)
                faceAt = sinceEntered();
    }
    EXPECT_EQ(faceAt, 300);
    EXPECT_TRUE(m_live->isNormalExpressionPending());
}

TEST_F(PatientInCheckUp, TheScenesTouchesMoveThePupilsAndTheLeanAndADoubleTapPullsTheWeirdFace)
{
    frames(90); // the bag has opened
    touch(TouchPhase::Began, 400, 465);
    frames(1);
    EXPECT_EQ(scenePart(P::LeftPupil)->getPosition(), Vec2(300 + 100 * 0.023f, 465));
    EXPECT_FALSE(m_live->isRandomExpressionScheduled()) << "no random face while touched";
    touch(TouchPhase::Ended, 400, 465);
    frames(1);
    EXPECT_EQ(scenePart(P::LeftPupil)->getPosition(), Vec2(300, 465));
    Vec2 face = m_live->patient().rest(P::Face);
    // The lean is one hundredth of the way from the rest point to the finger: from (373, 530) to
    // (400, 465) that is a shift of (0.27, -0.65).
    EXPECT_EQ(scenePart(P::Face)->getPosition(), face + (Vec2(400, 465) - face) * 0.01f);
    EXPECT_TRUE(m_live->isRandomExpressionScheduled());

    testsupport::LogCapture log;
    frames(4);
    touch(TouchPhase::Began, 400, 465);
    frames(1);
    touch(TouchPhase::Ended, 400, 465);
    bool doubleTap = false;
    // The double tap is reported some frames after the second release, so up to 20 frames are
    // polled. The log is not cleared here; the flag stays set once the line has been seen.
    for (int i = 0; i < 20 && !doubleTap; ++i)
    {
        frames(1);
        for (const auto& line : log.lines())
            doubleTap = doubleTap || line.text == "Double tap";
    }
    ASSERT_TRUE(doubleTap);
    EXPECT_EQ(scenePart(P::LeftEyebrow)->getDescriptionFile(), "char1_eyebrow_3_L.png");
    EXPECT_TRUE(m_live->isNormalExpressionPending());
}

} // namespace
