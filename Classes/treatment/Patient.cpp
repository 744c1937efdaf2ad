/*
 * Builds the patient from separate pictures on a layer and moves them in answer to touches.
 * CreateCharacter adds the pictures and keeps pointers to them; CharacterSelect, which needs those
 * pointers, then places them and records where they ended up. The recorded rests and gaze centres
 * are the base of the later movements: pupils and face parts are set to an offset from them, not
 * from their current position, so repeated touch moves do not add up. A change to a part's resting
 * place therefore has to happen before recordRests runs.
 */
#include "Classes/treatment/Patient.h"

#include "Classes/kit/QelImage.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"

#include <cstdio>

namespace
{

struct PartPlan
{
    PatientPart part;
    // A printf format that takes the patient number: for patient 2, "char%d_nose.png" becomes
    // "char2_nose.png".
    const char* picture;
    int z; // the eye whites and lids take theirs from the traits
    float x, y;
};

// Design points at which the pictures were drawn to line up.
const PartPlan Plans[PatientPartCount] = {
    {PatientPart::LeftEar, "char%d_ear_L.png", 0, 205, 431},
    {PatientPart::RightEar, "char%d_ear_R.png", 0, 554, 431},
    {PatientPart::Face, "char%d_face.png", 2, 373, 530},
    {PatientPart::Body, "char_%d_body.png", 3, 382, 510},
    {PatientPart::Hair, "char%d_hair.png", 4, 378, 728},
    {PatientPart::LeftEyebrow, "char%d_eyebrow_5_L.png", 7, 290, 590},
    {PatientPart::RightEyebrow, "char%d_eyebrow_5_R.png", 7, 458, 590},
    {PatientPart::LeftEyeWhite, "char%d_whitepart_L.png", 4, 300, 470},
    {PatientPart::RightEyeWhite, "char%d_whitepart_R.png", 4, 448, 470},
    {PatientPart::LeftEyelid, "char%d_eyeani_2_L.png", 6, 290, 500},
    {PatientPart::RightEyelid, "char%d_eyeani_2_R.png", 6, 458, 500},
    {PatientPart::LeftPupil, "char%d_eyeball_L.png", 4, 300, 465},
    {PatientPart::RightPupil, "char%d_eyeball_R.png", 4, 448, 465},
    {PatientPart::Nose, "char%d_nose.png", 4, 375, 410},
    {PatientPart::Mouth, "char%d_lips14.png", 4, 380, 350},
    // There is one line picture for every patient.
    {PatientPart::Line, "char1_line.png", 0, 378, 632},
};

// Rests are read back in this order; the tools that borrow a part rely on nothing else.
const PatientPart RestOrder[PatientPartCount] = {
    PatientPart::Body,         PatientPart::Face,          PatientPart::Hair,       PatientPart::Mouth,
    PatientPart::LeftEyebrow,  PatientPart::RightEyebrow,  PatientPart::LeftEar,    PatientPart::RightEar,
    PatientPart::Nose,         PatientPart::Line,          PatientPart::LeftPupil,  PatientPart::RightPupil,
    PatientPart::LeftEyeWhite, PatientPart::RightEyeWhite, PatientPart::LeftEyelid, PatientPart::RightEyelid,
};

// The body, the line and the pupils have no entry in the table, so a lean leaves them in place;
// the pupils have their own movement in pupilsFollow.
struct LeanPart
{
    PatientPart part;
    // Share of the way from rest to the touch point: with 0.01 a touch 200 units to the right
    // moves the part 2 units, with 0.005 it moves 1.
    float fraction;
};

// The features in the middle of the face lean half as far, so the face seems to turn.
const LeanPart LeanParts[] = {
    {PatientPart::Hair, 0.01f},          {PatientPart::LeftEar, 0.01f},     {PatientPart::RightEar, 0.01f},
    {PatientPart::Face, 0.01f},          {PatientPart::LeftEyebrow, 0.01f}, {PatientPart::RightEyebrow, 0.01f},
    {PatientPart::LeftEyelid, 0.01f},    {PatientPart::RightEyelid, 0.01f}, {PatientPart::LeftEyeWhite, 0.01f},
    {PatientPart::RightEyeWhite, 0.01f}, {PatientPart::Nose, 0.005f},       {PatientPart::Mouth, 0.005f},
};

// A touch 100 units from the gaze centre shifts the pupil by 2.3 units, one 400 units away by 9.2.
constexpr float PupilFollowFraction = 0.023f;

// Equal z falls back on the order of Plans: with the whites at 4 the pupils, also at 4, are drawn
// above them because they are added later. With the whites at 3, z alone decides it.
int zOf(const PartPlan& plan, const PatientTraits& traits)
{
    if (plan.part == PatientPart::LeftEyeWhite || plan.part == PatientPart::RightEyeWhite)
        return traits.eyeWhiteZ;
    if (plan.part == PatientPart::LeftEyelid || plan.part == PatientPart::RightEyelid)
        return traits.eyelidZ;
    return plan.z;
}

} // namespace

PatientTraits PatientTraits::phase5()
{
    PatientTraits traits;
    // The cast scene layers the eyes one lower (same drawing order) and its confused look ends
    // further left, with no move back.
    traits.eyeWhiteZ = 3;
    traits.eyelidZ = 5;
    // The tired face is squashed to 95 % of its height here, against 97 % by default.
    traits.tiredFaceFactor = 0.95f;
    traits.confusedFifthLeft = engine::Vec2(-17, -1);
    traits.confusedFifthRight = engine::Vec2(-17, -1);
    traits.confusedBackToRest = false;
    return traits;
}

std::string Patient::picture(const char* format, int frame)
{
    char name[96];
    // Both numbers are passed whatever the format holds; snprintf ignores surplus arguments, so a
    // format with one number or none works too. A name longer than 95 characters is cut.
    std::snprintf(name, sizeof name, format, Character_Selected, frame);
    return name;
}

void Patient::CreateCharacter(engine::Node* characterLayer)
{
    if (!characterLayer)
        return;
    for (const PartPlan& plan : Plans)
    {
        QelImage* image = QelImage::imageAdd(picture(plan.picture));
        image->setScale(layoutFx(), layoutFy());
        characterLayer->addChild(image, zOf(plan, m_traits));
        m_parts[index(plan.part)] = image;
    }
    part(PatientPart::Line)->setPosition(10000, 10000);
}

void Patient::CharacterSelect()
{
    if (!isCreated())
        return;
    // The order matters: recordRests reads the positions back from the pictures, so it has to see
    // the body where the tall layout puts it.
    place();
    recordRests();
}

void Patient::place()
{
    for (const PartPlan& plan : Plans)
        part(plan.part)->setPosition(designPoint(plan.x, plan.y));
    if (checkwinsize == 1)
    {
        // The tall window has room below the head: the body grows down into it.
        QelImage* body = part(PatientPart::Body);
        // Replaces the plain scale from CreateCharacter, and the next line replaces the position
        // set by the loop, so this block has to follow the loop.
        body->setScale(1.1f * layoutFx(), 1.55f * layoutFy());
        body->setPosition(designPoint(382, 630));
    }
}

void Patient::recordRests()
{
    for (PatientPart p : RestOrder)
        m_rest[index(p)] = part(p)->getPosition();
    // The gaze centres are copies of the pupil rests, so they are taken after the loop has
    // recorded those.
    m_leftGaze = rest(PatientPart::LeftPupil);
    m_rightGaze = rest(PatientPart::RightPupil);
}

engine::Vec2 Patient::restShifted(PatientPart p, float dx, float dy) const
{
    engine::Vec2 r = rest(p);
    // Each axis has its own layout factor: at factors 2 and 1.5 a shift of (-10, 4) becomes (-20,
    // 6).
    return engine::Vec2(r.x + dx * layoutFx(), r.y + dy * layoutFy());
}

void Patient::pupilsFollow(engine::Vec2 touchPoint)
{
    if (!isCreated())
        return;
    part(PatientPart::LeftPupil)->setPosition(m_leftGaze + (touchPoint - m_leftGaze) * PupilFollowFraction);
    part(PatientPart::RightPupil)->setPosition(m_rightGaze + (touchPoint - m_rightGaze) * PupilFollowFraction);
}

void Patient::pupilsToRest()
{
    if (!isCreated())
        return;
    part(PatientPart::LeftPupil)->setPosition(rest(PatientPart::LeftPupil));
    part(PatientPart::RightPupil)->setPosition(rest(PatientPart::RightPupil));
}

void Patient::leanTowards(engine::Vec2 touchPoint)
{
    if (!isCreated())
        return;
    for (const LeanPart& lean : LeanParts)
    {
        engine::Vec2 r = rest(lean.part);
        part(lean.part)->setPosition(r + (touchPoint - r) * lean.fraction);
    }
}
