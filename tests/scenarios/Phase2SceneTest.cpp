/*
 * Checks the phase 2 scene around its tools: the bag opening, where the head's pictures lie and on
 * which layer, the breathing, the calming when a finger lifts, and the silence after leaving. The
 * parts that breathe share a layer of their own, reached here as the left ear's parent, while the
 * brain and nose hang on m_layer. Touches and frames drive the scene, and the results are read
 * from pictures, positions and the record of effects.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase2/InjectionTool.h"
#include "Classes/state/GameState.h"
#include "engine/scene/Layer.h"
#include "tests/scenarios/BrainCleaningStage.h"
#include "tests/support/LogCapture.h"

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;
using Part = BrainTopView::Part;

class BrainCleaningScene : public testsupport::BrainCleaningStage
{
protected:
    QelImage* part(Part which) const { return brain()->view().part(which); }
};

TEST_F(BrainCleaningScene, TheBagOpensByItselfHalfASecondInWithItsFourTools)
{
    // The capture has to be in place before the scene is entered, since the one expected line is
    // logged on entering.
    testsupport::LogCapture log;
    enter<CharacterPhase2>();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "768.000000, 1024.000000") << "the window size";
    ASSERT_GT(framesUntil([&] { return effectCount("play", "Medical Box.m4a") == 1; }), 0);
    EXPECT_EQ(frameNow(), 31) << "0.5 s after the build, counted from the first frame";
    frames(90);
    const char* tools[] = {"injection_demo.png", "sower_demo.png", "drayer_demo.png", "vaccume_demo.png"};
    for (int slot = 0; slot < 4; ++slot)
    {
        SCOPED_TRACE(slot);
        EXPECT_EQ(bagPicture(slot)->getDescriptionFile(), tools[slot]);
        EXPECT_EQ(bagPicture(slot)->getPosition(), Vec2(BagX, SlotY[slot]));
        EXPECT_TRUE(bagPicture(slot)->isVisible());
        EXPECT_EQ(bagPicture(slot)->getZOrder(), 3) << "over its slot picture";
    }
    EXPECT_EQ(testsupport::picturesShowing(m_layer, "playarea_button_0.png").size(), 4u);
}

TEST_F(BrainCleaningScene, TheFirstCharacterLaysOutTheHeadAndTheCleaningAboveIt)
{
    const std::pair<Part, Vec2> places[] = {
        {Part::Body, {382, 504}},         {Part::Face, {367, 607}},    {Part::LeftEyebrow, {276, 435}},
        {Part::RightEyebrow, {477, 435}}, {Part::LeftEar, {142, 621}}, {Part::RightEar, {610, 621}},
        {Part::Hair, {374, 632}},         {Part::Brain, {378, 649}},   {Part::Nose, {380, 330}}};
    for (const auto& [which, at] : places)
        EXPECT_EQ(part(which)->getPosition(), at) << which;
    // Only the eyebrows and ears breathe; the rest of the head stays on the scene layer.
    engine::Node* head = m_layer->getChildren().empty() ? nullptr : part(Part::LeftEar)->getParent();
    // Had the ears shared the scene layer, the breathing would move the brain and nose with them,
    // so the two parents must differ.
    ASSERT_NE(head, m_layer);
    EXPECT_EQ(part(Part::LeftEyebrow)->getParent(), head);
    EXPECT_EQ(part(Part::Brain)->getParent(), m_layer);
    EXPECT_EQ(part(Part::Nose)->getParent(), m_layer);
    for (const WaterPatch& patch : brain()->cleaning().water)
    {
        EXPECT_EQ(patch.picture->getParent(), head);
        EXPECT_EQ(patch.picture->getOpacity(), 1);
        EXPECT_EQ(patch.picture->getZOrder(), 5);
        EXPECT_EQ(patch.picture->numberOfRunningActions(), 1u) << "it pulses";
    }
    EXPECT_EQ(testsupport::picturesShowing(head, "WaterDrop.png").size(), 27u);
    for (const char* hint : {"01injection.png", "water.png", "waterdryer.png", "3_trash.png"})
        EXPECT_EQ(hintAt(hint), Vec2(1000, 90)) << hint;
}

TEST_F(BrainCleaningScene, TheHeadBreathesEveryTwoSeconds)
{
    engine::Node* head = part(Part::LeftEar)->getParent();
    ASSERT_GT(framesUntil([&] { return head->getPosition().y > 0; }), 0);
    // The layer stands on eighths of a point: rising three points a second it reaches the first
    // two frames after it began to rise.
    EXPECT_EQ(frameNow(), 120 + 108 + 3) << "the first breath 2 s in, rising from 1.8 s after it";
    // Twelve more frames reach frame 243, just past the 240 that end the second two seconds, so
    // the next breath has begun.
    frames(120 - 108);
    EXPECT_EQ(head->numberOfRunningActions(), 2u) << "the next breath begins 2 s after the first";
}

TEST_F(BrainCleaningScene, AFingerLiftingCalmsTheFaceWhateverItTouched)
{
    // The dryer bothers the face and blows the hair.
    down(BagX, SlotY[2]);
    frames(30);
    EXPECT_EQ(part(Part::Face)->getDescriptionFile(), "brain_top_char_1_face_2.png");
    EXPECT_EQ(part(Part::LeftEyebrow)->getDescriptionFile(), "brain_top_char_1_eyebrow22.png");
    EXPECT_EQ(part(Part::Nose)->getPosition(), Vec2(380, 335)) << "lifted in the wind";
    EXPECT_GT(part(Part::Hair)->numberOfRunningActions(), 0u);
    // The finger stays down through the checks above, because lifting it is what calms the face.
    // It lifts away from where it went down, to show that the place does not matter.
    up(600, 900);
    EXPECT_EQ(part(Part::Face)->getDescriptionFile(), "brain_top_char_1_face_1.png");
    EXPECT_EQ(part(Part::RightEyebrow)->getDescriptionFile(), "brain_top_char_1_eyebrow11.png");
    EXPECT_EQ(part(Part::Nose)->getPosition(), Vec2(380, 330));
    EXPECT_EQ(part(Part::LeftEar)->getPosition(), Vec2(142, 621));
    EXPECT_EQ(part(Part::Hair)->numberOfRunningActions(), 0u);

    // The sting squeezes the eyebrows; a tap anywhere afterwards calms the pictures only.
    InjectionTool* injection = brain()->injection();
    dragTo({BagX, SlotY[0]}, {450, 690});
    ASSERT_EQ(injection->state(), InjectionTool::Placed);
    frames(30);
    // Each eyebrow has moved ten points towards the middle: 276 to 286 and 477 to 467. The finger
    // that placed the syringe is still down, so nothing has been calmed yet.
    EXPECT_EQ(part(Part::LeftEyebrow)->getPosition(), Vec2(286, 435));
    EXPECT_EQ(part(Part::RightEyebrow)->getPosition(), Vec2(467, 435));
    EXPECT_EQ(part(Part::Nose)->getPosition(), Vec2(390, 340));
    up(450, 690);
    tap(700, 500);
    EXPECT_EQ(part(Part::Face)->getDescriptionFile(), "brain_top_char_1_face_1.png");
    EXPECT_EQ(part(Part::Nose)->getPosition(), Vec2(380, 330));
    EXPECT_EQ(part(Part::LeftEyebrow)->getPosition(), Vec2(286, 435)) << "the eyebrows stay squeezed";
    EXPECT_FLOAT_EQ(part(Part::LeftEyebrow)->getScaleX(), 0.7f);
}

} // namespace

namespace
{

TEST_F(BrainCleaningScene, LeavingWithAToolOutSilencesItsLoop)
{
    const char* loops[] = {"wash_sound.mp3", "dryer_sound.mp3", "vacuum cleaner.mp3"};
    for (int tool = 0; tool < 3; ++tool)
    {
        SCOPED_TRACE(loops[tool]);
        enterScene();
        down(BagX, SlotY[tool + 1]);
        move(300, 600);
        game().backKey();
        frames(2);
        // The finger is still down when the back key leaves the scene, so this stop does not come
        // from letting the tool go. The lift after it keeps the touch from being held over into
        // the next round.
        EXPECT_EQ(effectCount("stop", loops[tool]), 1) << "not carried into the injury selection";
        up(300, 600);
    }
}

} // namespace
