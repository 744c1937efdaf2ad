/*
 * Checks what the wound care scene looks like once built and how the patient's face reacts, mostly
 * without using a tool. The tests read positions, parents, drawing order and picture names
 * straight from the nodes, then step frames to see the idle movements. The face tests call the
 * expression methods directly and compare each part with its resting place, so the result does not
 * depend on any tool.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase3/BandaidTool.h"
#include "Classes/phases/phase3/CottonTool.h"
#include "Classes/phases/phase3/DropperTool.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/MedicalBag.h"
#include "tests/scenarios/WoundCareStage.h"

#include <set>

namespace
{

using engine::Vec2;
using testsupport::BagX;
using testsupport::SlotY;

// Gives the tests short access to the head's parts. An offset is measured from the part's resting
// place, not from where it happens to be, as a part may already be pulled in.
class WoundCareScene : public testsupport::WoundCareStage
{
protected:
    QelImage* part(BrainTopView::Part which) const { return woundCare()->brainTop().part(which); }
    Vec2 rest(BrainTopView::Part which) const { return woundCare()->brainTop().rest(which); }
};

TEST_F(WoundCareScene, TheWholeHeadIsOnTheBreathingLayerWithTheNoseOverTheFace)
{
    engine::Node* head = woundCare()->patientLayer();
    // The loop runs over the whole enumeration, so a part added before PartCount is checked too. A
    // part with another parent would stay behind when the layer breathes.
    for (int k = 0; k < BrainTopView::PartCount; ++k)
        EXPECT_EQ(part(static_cast<BrainTopView::Part>(k))->getParent(), head) << k;
    EXPECT_EQ(part(BrainTopView::Nose)->getZOrder(), 2);
    EXPECT_EQ(part(BrainTopView::Face)->getZOrder(), 0);
    for (int i = 0; i < DropperTool::kHoles; ++i)
    {
        EXPECT_EQ(woundCare()->dropper()->hole(i)->getParent(), head);
        // Order 5 draws the holes above both the face at 0 and the nose at 2.
        EXPECT_EQ(woundCare()->dropper()->hole(i)->getZOrder(), 5);
    }
    EXPECT_EQ(woundCare()->dropper()->hole(0)->getPosition(), Vec2(449, 680));
    EXPECT_FLOAT_EQ(woundCare()->dropper()->hole(0)->getScale(), 1.2f);
    EXPECT_EQ(woundCare()->bandaid()->wound(5)->getPosition(), Vec2(483, 550));
    EXPECT_EQ(woundCare()->bandaid()->wound(5)->getRotation(), 60);
    EXPECT_EQ(woundCare()->bandaid()->wound(5)->getParent(), head);
    EXPECT_EQ(woundCare()->cotton()->stain(3)->getDescriptionFile(), "playarea_bloodpart_4.png");
    EXPECT_EQ(woundCare()->cotton()->stain(3)->getPosition(), Vec2(456, 595));
    EXPECT_EQ(woundCare()->cotton()->stain(3)->getOpacity(), 255);

    // The head rises with the layer 2 s after the build, then 1.8 s of rest, 1 s up.
    frames(180);
    // Only a range is checked, because the layer may be anywhere in its rise of at most 3 by this
    // frame.
    EXPECT_GT(head->getPosition().y, 0.0f);
    EXPECT_LE(head->getPosition().y, 3.0f);
}

TEST_F(WoundCareScene, TheHairFluttersFromTheStartThroughSixFramesAndBack)
{
    // Holds a picture name only when it differs from the one before, so its size counts changes
    // and not frames.
    std::vector<std::string> seen;
    for (int n = 0; n < 72; ++n)
    {
        std::string file = part(BrainTopView::Hair)->getDescriptionFile();
        if (seen.empty() || seen.back() != file)
            seen.push_back(file);
        // A picture lasts 0.1 s, or six frames, so looking at every frame cannot skip one.
        frames(1);
    }
    // The set drops the repeats of the way back, leaving the different pictures alone.
    std::set<std::string> distinct(seen.begin(), seen.end());
    EXPECT_EQ(distinct.size(), 6u);
    for (int frame = 1; frame <= 6; ++frame)
        EXPECT_EQ(distinct.count("brain_top_char_1_hair_" + std::to_string(frame) + ".png"), 1u) << frame;
    // Twelve frames of 0.1 s: in 72 frames (1.2 s) the picture changes ten times (6 is shown twice
    // in a row, and one turn of the loop joins 1 to 1).
    EXPECT_GE(seen.size(), 10u);
}

TEST_F(WoundCareScene, TheHintsWaitOffTheWindowAndTheBagOpenedByItself)
{
    for (const char* hint : {"1_band_aid.png", "4_x-ray.png", "drop.png", "2_cotton.png"})
    {
        auto found = testsupport::picturesShowing(m_layer, hint);
        ASSERT_EQ(found.size(), 1u) << hint;
        EXPECT_EQ(found[0]->getPosition(), Vec2(1000, 90)) << hint;
        EXPECT_EQ(found[0]->getZOrder(), 10) << hint;
    }
    // The array index is the bag slot: dropper 0, bandaid 1, cotton 2, x-ray 3. The tests of the
    // tools rely on the same order when they touch SlotY.
    const char* tools[4] = {"dropper_demo.png", "bandage_demo.png", "cotton_demo.png", "x-ray_demo.png"};
    for (int slot = 0; slot < 4; ++slot)
    {
        EXPECT_EQ(bagPicture(slot)->getDescriptionFile(), tools[slot]);
        EXPECT_EQ(bagPicture(slot)->getPosition(), Vec2(BagX, SlotY[slot]));
        EXPECT_TRUE(bagPicture(slot)->isVisible());
    }
    // No touch has been sent at this point, so the bag can only have opened by itself.
    EXPECT_EQ(woundCare()->bag()->bag_closed, 0);
}

TEST_F(WoundCareScene, TheFacesPullTheNoseAndEarsInAndLetGoWithoutMovingTheEyebrows)
{
    // Taken before the expression starts, as the place the eyebrow must still have when the nose
    // and ears have moved.
    Vec2 brow = part(BrainTopView::LeftEyebrow)->getPosition();
    woundCare()->ExpressionStart();
    EXPECT_EQ(part(BrainTopView::LeftEyebrow)->getDescriptionFile(), "brain_top_char_1_eyebrow22.png");
    EXPECT_EQ(part(BrainTopView::RightEyebrow)->getDescriptionFile(), "brain_top_char_1_eyebrow22.png");
    EXPECT_EQ(part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_2.png");
    frames(12);
    EXPECT_EQ(part(BrainTopView::Nose)->getPosition(), rest(BrainTopView::Nose)) << "it waits 0.2 s";
    // With the 12 frames above this makes 25, so the pull has to be over about 0.2 s after its
    // wait ends.
    frames(13);
    EXPECT_EQ(part(BrainTopView::Nose)->getPosition(), rest(BrainTopView::Nose) - Vec2(0, 5));
    EXPECT_EQ(part(BrainTopView::LeftEar)->getPosition(), rest(BrainTopView::LeftEar) - Vec2(0, 10));
    EXPECT_EQ(part(BrainTopView::RightEar)->getPosition(), rest(BrainTopView::RightEar) - Vec2(0, 10));
    EXPECT_EQ(part(BrainTopView::LeftEyebrow)->getPosition(), brow);

    woundCare()->ExpressionStop();
    EXPECT_EQ(part(BrainTopView::LeftEyebrow)->getDescriptionFile(), "brain_top_char_1_eyebrow11.png");
    EXPECT_EQ(part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_1.png");
    // Letting go has no wait before it: 13 frames are enough for the parts to be back, where the
    // pull needed 25.
    frames(13);
    EXPECT_EQ(part(BrainTopView::Nose)->getPosition(), rest(BrainTopView::Nose));
    EXPECT_EQ(part(BrainTopView::LeftEar)->getPosition(), rest(BrainTopView::LeftEar));

    woundCare()->CottonExpression();
    EXPECT_EQ(part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_2.png");
    EXPECT_EQ(part(BrainTopView::LeftEyebrow)->getDescriptionFile(), "brain_top_char_1_eyebrow11.png")
        << "the cotton leaves the eyebrows to their twitch";
    // Covers both the wait and the pull, as for the first expression.
    frames(25);
    EXPECT_EQ(part(BrainTopView::Nose)->getPosition(), rest(BrainTopView::Nose) - Vec2(0, 5));
}

TEST_F(WoundCareScene, ATouchEndLeavesTheFaceAsItIs)
{
    woundCare()->ExpressionStart();
    // Sends a press and a release while the expression is on. The release must not bring back the
    // calm face; in these tests that takes a call to ExpressionStop.
    tap(600, 500);
    EXPECT_EQ(part(BrainTopView::Face)->getDescriptionFile(), "brain_top_char_1_face_2.png");
}

} // namespace
