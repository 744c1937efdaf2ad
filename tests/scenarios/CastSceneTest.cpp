// The cast-and-medicine scene as built: the patient of this scene wearing the cast over every part
// of the head, the sip target at the mouth, and what every touch end does.

#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase5/MedicineSpoon.h"
#include "Classes/treatment/LivePatient.h"
#include "tests/scenarios/CastStage.h"
#include "tests/support/LogCapture.h"

namespace
{

class CastSceneTest : public testsupport::CastStage
{
};

TEST_F(CastSceneTest, ThePatientWearsTheCastOverEveryPartOfTheHead)
{
    const Patient& patient = castScene()->livePatient()->patient();
    EXPECT_EQ(patient.part(PatientPart::LeftEyeWhite)->getZOrder(), 3);
    EXPECT_EQ(patient.part(PatientPart::LeftEyelid)->getZOrder(), 5);
    QelImage* cast = patientCast();
    EXPECT_EQ(cast->getParent(), patient.part(PatientPart::Hair)->getParent());
    EXPECT_EQ(cast->getDescriptionFile(), "PlasterHead1.png");
    EXPECT_EQ(cast->getZOrder(), 20);
    EXPECT_EQ(cast->getPosition(), engine::Vec2(375, 781));
    EXPECT_EQ(cast->getScaleX(), 0.75f);
    EXPECT_EQ(cast->getScaleY(), 0.9f);
    QelImage* target = castScene()->medicine()->sipTarget();
    EXPECT_EQ(target->getPosition(), engine::Vec2(381, 320));
    EXPECT_FALSE(target->isVisible());
}

TEST_F(CastSceneTest, EveryTouchEndLogsItsPointAndSilencesTheEffects)
{
    // A loop left sounding by anything at all ends with the next touch.
    QelSound::playEffect("Heartbeat.m4a", true);
    testsupport::LogCapture log;
    tap(100.5f, 200.25f);
    EXPECT_EQ(effectCount("stop", "Heartbeat.m4a"), 1);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back().text, "100.500000 200.250000");
    EXPECT_EQ(castScene()->touch().point, engine::Vec2(100.5f, 200.25f));
}

} // namespace
