/*
 * Plays the germs and thorns scene through simulated touches and compares what the nodes show
 * afterwards with fixed pictures, places and scales. The fixture supplies the running scene, and
 * each test moves it on with touches and counted frames, then reads the result through `phase()`.
 * Picture changes are checked right after a touch, animated ones only after enough frames have
 * passed. The later tests cover what the groups share: one touch reaching several of them, the
 * series flags, and the lamp's hold on the finger.
 */
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase4/BlueGerms.h"
#include "Classes/phases/phase4/SmallGerms.h"
#include "Classes/phases/phase4/Thorns.h"
#include "Classes/state/GameState.h"
#include "Classes/treatment/TreatmentLamp.h"
#include "tests/scenarios/GermsAndThornsStage.h"
#include "tests/support/LogCapture.h"

#include <functional>

namespace
{

using engine::Vec2;

// Both shortcuts look the part up through `phase()` at every call, so they keep no pointer to it.
// A change of expression shows as a change of file name.
class GermsSceneTest : public testsupport::GermsAndThornsStage
{
protected:
    std::string file(BrainTopView::Part part) const { return phase()->brainTop().part(part)->getDescriptionFile(); }
    QelImage* part(BrainTopView::Part which) const { return phase()->brainTop().part(which); }
};

/// Every node under `node` whose picture name holds `text`.
int countPictures(const engine::Node* node, const std::string& text)
{
    // The comparison turns into 0 or 1, so a node counts once however often its name holds the
    // text. The starting node counts too.
    int found = node->getDescriptionFile().find(text) != std::string::npos;
    for (const engine::Node* child : node->getChildren())
        found += countPictures(child, text);
    return found;
}

TEST_F(GermsSceneTest, ThePatientIsSeenFromAboveWithNoBagAndNoBoard)
{
    EXPECT_EQ(file(BrainTopView::Body), "brain_top_char_1_body.png");
    EXPECT_EQ(part(BrainTopView::Brain)->getPosition(), Vec2(378, 649));
    EXPECT_EQ(part(BrainTopView::Nose)->getZOrder(), 2);
    EXPECT_EQ(part(BrainTopView::Nose)->getParent(), patientLayer());
    EXPECT_EQ(patientLayer()->getZOrder(), 1);
    for (const char* absent : {"injury_complete", "playarea_right.png", "setting_close.png", "setting_open.png"})
        EXPECT_EQ(countPictures(m_layer, absent), 0) << absent;
    // At 60 frames a second this is ten seconds, so a second look also catches a node that is
    // added late. playarea_right.png is checked only at the start.
    frames(600);
    for (const char* absent : {"injury_complete", "setting_close.png", "setting_open.png"})
        EXPECT_EQ(countPictures(m_layer, absent), 0) << absent << " after ten seconds";
}

TEST_F(GermsSceneTest, AGrabBothersThePatientAndEveryTouchEndCalmsItAndIsLogged)
{
    // The resting places are read before the touch, since the later checks are offsets from them.
    const Vec2 leftBrow = part(BrainTopView::LeftEyebrow)->getPosition();
    const Vec2 rightBrow = part(BrainTopView::RightEyebrow)->getPosition();
    const Vec2 nose = part(BrainTopView::Nose)->getPosition();
    Vec2 at = grip(phase()->blueGerms()->germ(0));
    down(at.x, at.y);
    EXPECT_EQ(file(BrainTopView::Face), "brain_top_char_1_face_2.png");
    EXPECT_EQ(file(BrainTopView::LeftEyebrow), "brain_top_char_1_eyebrow22.png");
    EXPECT_EQ(file(BrainTopView::RightEyebrow), "brain_top_char_1_eyebrow22.png");
    // The pictures above change with the touch itself, but the shifts need time: 12 frames are 0.2
    // s.
    frames(12);
    EXPECT_EQ(part(BrainTopView::LeftEyebrow)->getPosition(), leftBrow + Vec2(5, 0));
    EXPECT_EQ(part(BrainTopView::RightEyebrow)->getPosition(), rightBrow - Vec2(5, 0));
    EXPECT_FLOAT_EQ(part(BrainTopView::LeftEyebrow)->getScale(), 0.8f);
    EXPECT_EQ(part(BrainTopView::Nose)->getPosition(), nose + Vec2(0, 10));
    EXPECT_EQ(part(BrainTopView::LeftEar)->getPosition(), Vec2(142, 631));
    shot("phase4-bothered");
    up(at.x, at.y);
    EXPECT_EQ(file(BrainTopView::Face), "brain_top_char_1_face_1.png");
    EXPECT_EQ(file(BrainTopView::LeftEyebrow), "brain_top_char_1_eyebrow11.png");
    EXPECT_EQ(part(BrainTopView::LeftEyebrow)->getPosition(), leftBrow) << "the brows jump back";
    // The scale and the nose take another 0.2 s to return, unlike the brows' places, which were
    // right without waiting.
    frames(12);
    EXPECT_FLOAT_EQ(part(BrainTopView::LeftEyebrow)->getScale(), 1.0f);
    EXPECT_EQ(part(BrainTopView::Nose)->getPosition(), nose);

    // Capture starts after the first touch has ended, so its line is not counted. A tap is a press
    // and a release, so a single line also shows that the press logs nothing.
    testsupport::LogCapture log;
    tap(700, 100); // the background
    EXPECT_EQ(file(BrainTopView::Face), "brain_top_char_1_face_1.png");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "700.000000 100.000000") << "the touch end's point";
}

TEST_F(GermsSceneTest, OneTouchActsOnEveryGroupItHits)
{
    // Small germ 1, the right leaning blue germ of the left cluster and thorn 1 meet here while
    // the germ is swollen.
    const Vec2 meeting{300, 732};
    QelImage* germ = phase()->smallGerms()->germ(1);
    QelImage* blue = phase()->blueGerms()->germ(2);
    QelImage* thorn = phase()->thorns()->thorn(1);
    // The germ's box changes with its swelling, so the overlap is tested again as frames pass, for
    // up to 240 of them (4 s). A negative result means it never came; 0 means it was already
    // there.
    ASSERT_GE(framesUntil(
                  [&]
                  {
                      return germ->boundingBox().containsPoint(meeting) && blue->boundingBox().containsPoint(meeting) &&
                             thorn->boundingBox().containsPoint(meeting);
                  },
                  240),
              0);
    down(meeting.x, meeting.y);
    EXPECT_EQ(phase()->smallGerms()->state(1), SmallGerms::Popped);
    EXPECT_EQ(phase()->blueGerms()->state(2), BlueGerms::Grabbed);
    EXPECT_EQ(phase()->thorns()->state(1), Thorns::Grabbed);
    frames(20); // the blue germ's swell on grabbing is over
    // A pull of 55 points goes past the 50 at which a thorn comes out, while the same moves
    // stretch the blue germ.
    moveTo(meeting, meeting + Vec2(0, 55), 5);
    EXPECT_EQ(phase()->thorns()->state(1), Thorns::PulledOut) << "the pull works on the thorn";
    EXPECT_GT(blue->getScale(), 1.05f) << "and the stretch on the blue germ";
    shot("phase4-one-touch-three-groups");
}

TEST_F(GermsSceneTest, EachGroupClearedCountsForTheSeries)
{
    // The cards screen fills a dot of the fourth card for each.
    popAllSmallGerms();
    // A flag is set some time after the last member is dealt with. For the thorns the delay is 48
    // frames, so 60 leave a margin.
    frames(60);
    EXPECT_TRUE(Pests_Complete[0]);
    EXPECT_FALSE(Pests_Complete[1] || Pests_Complete[2]);
    pullOffAllBlueGerms();
    frames(60);
    EXPECT_TRUE(Pests_Complete[1]);
    pullOutAllThorns();
    frames(60);
    EXPECT_TRUE(Pests_Complete[2]);
}

TEST_F(GermsSceneTest, WhileTheLampIsHeldLeftOfItsLimitNothingElseFollowsTheFinger)
{
    frames(100);
    // Dragged over the right cluster and let go, the lamp glides home over the blue germs: a
    // touch there takes the lamp and a germ at once.
    stroke({620, 860}, {480, 560}, 10);
    QelImage* blue = phase()->blueGerms()->germ(3);
    Vec2 at = grip(blue);
    down(at.x, at.y);
    // Both must hold before the limit is tried: without the lamp nothing would block the stretch,
    // and without the germ an unchanged scale would prove nothing.
    ASSERT_EQ(phase()->lamp().lamp_dragging, 1);
    ASSERT_EQ(phase()->blueGerms()->state(3), BlueGerms::Grabbed);
    // Scale and rotation are read only once the swell on grabbing has ended, or the swell itself
    // would change them.
    frames(20);
    float scale = blue->getScale();
    float rotation = blue->getRotation();
    // 260 and 200 both lie left of the limit, so neither move may reach the germ.
    move(260, at.y);
    move(200, at.y - 200);
    EXPECT_EQ(blue->getScale(), scale) << "no stretch left of 270";
    EXPECT_EQ(blue->getRotation(), rotation);
    EXPECT_EQ(phase()->touch().x, 200) << "the move's x is still kept";
    // The height is the same as in the move before; only x goes from 200 to 300, across 270, so
    // crossing the limit is what lets the germ turn again.
    move(300, at.y - 200);
    EXPECT_NE(blue->getRotation(), rotation) << "back right of it, the stretch goes on";
}

} // namespace
