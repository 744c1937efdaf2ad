// The medicine through real frames: the spoon from the bottle to the mouth, the syrup draining
// only while it is there, the sip sound once a drag, three full sips for board entry 13.

#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase5/MedicineSpoon.h"
#include "Classes/state/GameState.h"
#include "Classes/treatment/LivePatient.h"
#include "tests/scenarios/CastStage.h"

namespace
{

using testsupport::menusShowing;
using testsupport::picturesShowing;

const engine::Vec2 kBottle{565, 150};
/// The finger that holds the syrup (173 left of and 64 below it) at the patient's mouth.
const engine::Vec2 kAtMouth{554, 384};
const engine::Vec2 kAwayFromMouth{554, 600};

class MedicineTest : public testsupport::CastStage
{
protected:
    MedicineSpoon& medicine() const { return *castScene()->medicine(); }
    float syrupScale() const { return medicine().syrup()->getScaleX(); }
    std::string mouth() const
    {
        return castScene()->livePatient()->patient().part(PatientPart::Mouth)->getDescriptionFile();
    }
    /// The spoon taken from the bottle and held at the mouth for `frameCount` frames.
    void holdAtMouth(int frameCount)
    {
        down(kBottle.x, kBottle.y);
        move(kAtMouth.x, kAtMouth.y);
        frames(frameCount);
    }
    void sip()
    {
        holdAtMouth(65);
        up(kAtMouth.x, kAtMouth.y);
    }
};

TEST_F(MedicineTest, TheSpoonOpensTheMouthAndTheSyrupDrainsOnlyAtTheMouth)
{
    down(kBottle.x, kBottle.y);
    EXPECT_EQ(medicine().medicine_dragging, 1);
    EXPECT_EQ(mouth(), "char1_lips15.png");
    EXPECT_FALSE(medicine().bottle()->isVisible());
    EXPECT_FALSE(menusShowing(m_layer, "settings.png").front()->isVisible());
    EXPECT_FALSE(castScene()->livePatient()->isRandomExpressionScheduled());

    move(kAtMouth.x, kAtMouth.y);
    frames(20);
    float drained = syrupScale();
    EXPECT_LT(drained, 0.8f);
    EXPECT_GT(drained, 0.4f);
    // Away from the mouth the sip halts; back at it, it goes on, with no second sip sound.
    move(kAwayFromMouth.x, kAwayFromMouth.y);
    frames(20);
    EXPECT_EQ(syrupScale(), drained);
    move(kAtMouth.x, kAtMouth.y);
    frames(10);
    EXPECT_LT(syrupScale(), drained);
    EXPECT_EQ(effectCount("play", "Cyrup Sip.mp3"), 1);

    up(kAtMouth.x, kAtMouth.y);
    EXPECT_EQ(mouth(), "char1_lips14.png");
    EXPECT_TRUE(medicine().bottle()->isVisible());
    EXPECT_TRUE(castScene()->livePatient()->isRandomExpressionScheduled());
    EXPECT_EQ(medicine().spoon()->getPosition(), engine::Vec2(10000, 10000));
}

TEST_F(MedicineTest, AFingerThatKeepsMovingAtTheMouthStillDrinks)
{
    down(kBottle.x, kBottle.y);
    move(kAtMouth.x, kAtMouth.y);
    for (int n = 0; n < 70; ++n)
        move(kAtMouth.x + (n % 2 ? 1.0f : -1.0f), kAtMouth.y);
    EXPECT_LT(syrupScale(), 0.1f) << "drunk in about a second, moving or not";
    EXPECT_NEAR(medicine().syrup()->getPosition().x, kAtMouth.x - 173, 1.5f) << "the syrup stays on the spoon";
    up(kAtMouth.x, kAtMouth.y);
    EXPECT_EQ(medicine().sip_count, 1);
}

TEST_F(MedicineTest, ASipLetGoTooEarlyCountsNeitherThenNorAtALaterTouch)
{
    holdAtMouth(20);
    up(kAtMouth.x, kAtMouth.y);
    EXPECT_EQ(medicine().sip_count, 0);
    frames(90);
    tap(100, 100);
    EXPECT_EQ(medicine().sip_count, 0);
    // The next drag starts with a full spoon.
    down(kBottle.x, kBottle.y);
    EXPECT_EQ(syrupScale(), 1.0f);
}

TEST_F(MedicineTest, ThreeFullSipsTickBoardEntryThirteenAndSendTheMedicineAway)
{
    sip();
    sip();
    EXPECT_EQ(medicine().sip_count, 2);
    EXPECT_FALSE(Injury_Complete[13]);
    sip();
    EXPECT_TRUE(Injury_Complete[13]);
    EXPECT_EQ(medicine().sip_count, 10);
    EXPECT_EQ(effectCount("play", "Cyrup Sip.mp3"), 3);
    EXPECT_EQ(picturesShowing(m_layer, "starsExplosion.plist").size(), 1u);
    // The small board sparkles a second after the third sip.
    frames(59);
    EXPECT_TRUE(picturesShowing(m_layer, "injury_complete_particle.plist").empty());
    frames(1);
    EXPECT_EQ(picturesShowing(m_layer, "injury_complete_particle.plist").size(), 1u);
    EXPECT_EQ(picturesShowing(m_layer, "injury_complete_particle.plist").size(), 1u);
    EXPECT_EQ(medicine().bottle()->getPosition(), engine::Vec2(1200, 150));
    EXPECT_EQ(medicine().plate()->getPosition(), engine::Vec2(1200, 85));

    // The colouring view does not bring the medicine back.
    openView();
    tick();
    EXPECT_GT(medicine().bottle()->getPosition().x, 768);
    EXPECT_GT(medicine().plate()->getPosition().x, 768);
}

} // namespace
