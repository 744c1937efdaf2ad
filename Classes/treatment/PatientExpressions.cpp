/*
 * Turns a named expression into actions on the patient's parts. play looks up a row of the
 * expression table and playRow hands its steps to the helpers for the single features; the two eye
 * faces take another path, where playEyeFace sets the common pose and draws one of three variants
 * for playEyeVariant. Targets come mostly from the recorded rests, so Patient::CharacterSelect has
 * to have run before a face is played. The helpers start actions without waiting for them, so the
 * features move at the same time, while pictures of the brows and some scales and positions change
 * at once.
 */
#include "Classes/treatment/PatientExpressions.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/Patient.h"
#include "Classes/treatment/PictureNames.h"
#include "engine/core/Random.h"

namespace
{

// The first number is the patient, the second the frame: patient 1 with frame 14 gives
// char1_lips14.png.
const char* const MouthPicture = "char%d_lips%d.png";
const char* const LeftLidPicture = "char%d_eyeani_%d_L.png";
const char* const RightLidPicture = "char%d_eyeani_%d_R.png";
const char* const LeftBrowPicture = "char%d_eyebrow_%d_L.png";
const char* const RightBrowPicture = "char%d_eyebrow_%d_R.png";

/// The numbered pictures of `format` for `frames`, in order, as a frame animation wants them.
engine::Array* numberedPictures(const char* format, const std::vector<int>& frames)
{
    // The names keep the order of `frames`, and a repeated number gives its picture again, so a
    // list can hold or revisit a picture.
    std::vector<std::string> files;
    for (int frame : frames)
        files.push_back(Patient::picture(format, frame));
    return pictureNames(files);
}

// FaceEase::None hands the action back unwrapped, so the caller can run the result in either case.
engine::ActionInterval* eased(engine::ActionInterval* action, FaceEase ease)
{
    switch (ease)
    {
    case FaceEase::BackInOut:
        return QelEaseBackInOut::applyAction(action);
    case FaceEase::BackOut:
        return QelEaseBackOut::applyAction(action);
    case FaceEase::None:
        break;
    }
    return action;
}

} // namespace

QelImage* PatientExpressions::part(PatientPart p) const
{
    return m_patient.part(p);
}

engine::Vec2 PatientExpressions::shifted(PatientPart p, Shift shift) const
{
    return m_patient.restShifted(p, shift.dx, shift.dy);
}

void PatientExpressions::play(Expression expression)
{
    // Before CreateCharacter part() gives null, and the helpers below use its result unchecked, so
    // this guard stands in for all of them.
    if (!m_patient.isCreated())
        return;
    // These two have random variants instead of a single row, so they leave before the table
    // lookup.
    if (expression == Expression::LeftEye || expression == Expression::RightEye)
    {
        playEyeFace(expression);
        return;
    }
    const ExpressionRow* row = expressionRow(expression);
    if (!row)
        return;
    // The tired factor depends on the scene (0.97 or 0.95), so it comes from the traits and the
    // row's own value is not used.
    float faceFactor = expression == Expression::Tired ? m_patient.traits().tiredFaceFactor : row->face.yFactor;
    playRow(*row, faceFactor);
}

void PatientExpressions::playRow(const ExpressionRow& row, float faceFactor)
{
    // This has to come before the new actions are started, or it would stop those as well.
    if (row.stopFaceAndHair)
    {
        part(PatientPart::Face)->stopAllActions();
        part(PatientPart::Hair)->stopAllActions();
    }
    scaleFace(faceFactor, row.face.seconds, row.face.ease);
    // From rest the target is the same on each play. From the present position, a lean or an
    // unfinished move stays part of the result.
    engine::Vec2 hairFrom =
        row.hairFromCurrent ? part(PatientPart::Hair)->getPosition() : m_patient.rest(PatientPart::Hair);
    // moveHair takes a finished point, so the design shift is scaled by the layout factors here,
    // as restShifted does for shifts from rest.
    moveHair(row.hair.seconds, hairFrom + engine::Vec2(row.hair.shift.dx * layoutFx(), row.hair.shift.dy * layoutFy()));
    moveEars(row.ears);
    playMouth(row.mouth);
    moveOrSet(PatientPart::Nose, row.nose);
    setEyes(row.eyes.shift, row.eyes.whitesScale);
    playLids(row.eyes.leftLids, row.eyes.rightLids, row.eyes.frameDelay);
    playPupils(row.pupils);
    const BrowStep& brows = row.brows;
    jumpBrow(PatientPart::LeftEyebrow, LeftBrowPicture, brows.frame, brows.seconds, brows.left, brows.jumpHeight,
             brows.jumps);
    jumpBrow(PatientPart::RightEyebrow, RightBrowPicture, brows.frame, brows.seconds, brows.right, brows.jumpHeight,
             brows.jumps);
}

// The width stays at the layout's factor and only the height changes: yFactor 1.05 makes the face
// 5 % taller than normal, and 1 brings it back to normal.
void PatientExpressions::scaleFace(float yFactor, float seconds, FaceEase ease)
{
    engine::ActionInterval* scale = QelScaleTo::applyScale(seconds, layoutFx(), layoutFy() * yFactor);
    part(PatientPart::Face)->runAction(eased(scale, ease));
}

void PatientExpressions::moveHair(float seconds, engine::Vec2 target)
{
    part(PatientPart::Hair)->runAction(QelEaseBounce::applyEaseBounce(QelMoveTo::applyMove(seconds, target)));
}

// Both ears get the same shift, each from its own rest, so they keep their distance once the moves
// have ended.
void PatientExpressions::moveEars(const PartMove& move)
{
    for (PatientPart ear : {PatientPart::LeftEar, PatientPart::RightEar})
        part(ear)->runAction(
            QelEaseBackInOut::applyAction(QelMoveTo::applyMove(move.seconds, shifted(ear, move.shift))));
}

// Both branches end at rest plus shift: a positive duration lets the part glide there, zero or
// less places it at once.
void PatientExpressions::moveOrSet(PatientPart p, const PartMove& move)
{
    if (move.seconds > 0)
        part(p)->runAction(QelMoveTo::applyMove(move.seconds, shifted(p, move.shift)));
    else
        part(p)->setPosition(shifted(p, move.shift));
}

void PatientExpressions::playMouth(const MouthStep& mouth)
{
    // A row without a mouth change leaves the picture, flip, scale and running actions of the
    // mouth as they are.
    if (!mouth.changes)
        return;
    QelImage* lips = part(PatientPart::Mouth);
    // Unchanged keeps whatever flip an earlier face left; On sets it and another value clears it.
    if (mouth.flip != MouthFlip::Unchanged)
        lips->setFlipX(mouth.flip == MouthFlip::On);
    lips->setScale(layoutScale() * mouth.scaleFactor);
    // The shift is a starting offset that lasts while the frames play, since mouthFrames ends with
    // a hop to the unshifted rest.
    lips->setPosition(shifted(PatientPart::Mouth, mouth.shift));
    mouthFrames(mouth.frames, mouth.frameDelay, mouth.jumpHeight, mouth.jumps);
}

void PatientExpressions::mouthFrames(const std::vector<int>& frames, float frameDelay, float jumpHeight, int jumps)
{
    // The mouth shapes the face first and then hops home to its rest.
    engine::Vec2 home = m_patient.rest(PatientPart::Mouth);
    // The hop waits for the frames: four pictures at 0.1 s each put its start at 0.4 s, and the
    // mouth is home at 0.7 s.
    part(PatientPart::Mouth)
        ->runAction(QelSequence::applyWithTwoActions(
            QelFrameAnimation::applyFrame(frameDelay, numberedPictures(MouthPicture, frames)),
            QelJumpTo::applyJump(0.3f, home.x, home.y, jumpHeight, jumps)));
}

void PatientExpressions::setEyes(Shift shift, bool whitesScale)
{
    for (PatientPart white : {PatientPart::LeftEyeWhite, PatientPart::RightEyeWhite})
    {
        // The scale returns to the uniform layout scale over 0.1 s, while the position below is
        // set at once.
        if (whitesScale)
            part(white)->runAction(QelScaleTo::applyScale(0.1f, layoutScale()));
        part(white)->setPosition(shifted(white, shift));
    }
    // The lids take the same shift as the whites, so the two stay lined up.
    for (PatientPart lid : {PatientPart::LeftEyelid, PatientPart::RightEyelid})
        part(lid)->setPosition(shifted(lid, shift));
}

// Each lid has its own frame list, so one eye can close while the other stays open.
void PatientExpressions::playLids(const std::vector<int>& left, const std::vector<int>& right, float frameDelay)
{
    part(PatientPart::LeftEyelid)
        ->runAction(QelFrameAnimation::applyFrame(frameDelay, numberedPictures(LeftLidPicture, left)));
    part(PatientPart::RightEyelid)
        ->runAction(QelFrameAnimation::applyFrame(frameDelay, numberedPictures(RightLidPicture, right)));
}

// The factors multiply the layout's, so (1, 1) is the normal pupil and (0.9, 1.05) one that is 10
// % narrower and 5 % taller.
void PatientExpressions::resetPupilScales(float xFactor, float yFactor)
{
    for (PatientPart pupil : {PatientPart::LeftPupil, PatientPart::RightPupil})
        part(pupil)->setScale(xFactor * layoutFx(), yFactor * layoutFy());
}

void PatientExpressions::playPupils(const PupilStep& pupils)
{
    for (PatientPart pupil : {PatientPart::LeftPupil, PatientPart::RightPupil})
        if (pupils.stopFirst)
            part(pupil)->stopAllActions();
    // Undoes the narrow pupils that an eye variant may have left behind.
    resetPupilScales(1, 1);
    if (pupils.motion == PupilMotion::ConfusedPath)
    {
        // The path has its own timing and targets, so the step's seconds and shift do not apply to
        // it.
        runConfusedPath();
        return;
    }
    for (PatientPart pupil : {PatientPart::LeftPupil, PatientPart::RightPupil})
        moveOrSet(pupil, PartMove{pupils.seconds, pupils.shift});
}

void PatientExpressions::runConfusedPath()
{
    const PatientTraits& traits = m_patient.traits();
    struct Eye
    {
        PatientPart pupil;
        Shift looks[5];
        engine::Vec2 fifth;
    };
    // The pupils roll round and, in the check-up scene, come home again.
    const Eye eyes[2] = {
        {PatientPart::LeftPupil, {{-13, -15}, {-17, -16}, {-13, -18}, {16, -16}, {0, 0}}, traits.confusedFifthLeft},
        {PatientPart::RightPupil, {{-11, -18}, {-17, -16}, {-13, -18}, {16, -16}, {0, 0}}, traits.confusedFifthRight},
    };
    for (const Eye& eye : eyes)
    {
        // The array is autoreleased, so nothing here has to release it.
        QelArray* moves = engine::autoreleased(new QelArray());
        // The first four targets come from the table above and the fifth from the traits. At 0.2 s
        // a move the path takes 1.2 s with the move back to rest and 1 s without it.
        for (int i = 0; i < 4; ++i)
            moves->setObject(QelMoveTo::applyMove(0.2f, shifted(eye.pupil, eye.looks[i])));
        moves->setObject(QelMoveTo::applyMove(0.2f, shifted(eye.pupil, Shift{eye.fifth.x, eye.fifth.y})));
        if (traits.confusedBackToRest)
            moves->setObject(QelMoveTo::applyMove(0.2f, m_patient.rest(eye.pupil)));
        part(eye.pupil)->runAction(QelSequence::applyWithArray(moves));
    }
}

void PatientExpressions::jumpBrow(PatientPart brow, const char* picture, int frame, float seconds, Shift shift,
                                  float height, int jumps)
{
    QelImage* image = part(brow);
    // The new brow picture shows at once, so the jump is made with the new shape.
    image->imageChange(Patient::picture(picture, frame));
    engine::Vec2 target = shifted(brow, shift);
    image->runAction(QelJumpTo::applyJump(seconds, target.x, target.y, height, jumps));
}

void PatientExpressions::playEyeFace(Expression which)
{
    bool right = which == Expression::RightEye;
    scaleFace(1.05f, 0.1f, FaceEase::BackOut);
    moveEars(PartMove{0.2f, {0, 0}});
    moveOrSet(PatientPart::Nose, PartMove{0.1f, {0, 0}});
    setEyes(Shift{}, false);
    // The hair rises 2 design points for the right eye and goes to its rest for the left.
    moveHair(0.1f, shifted(PatientPart::Hair, Shift{0, right ? 2.0f : 0.0f}));
    // The remainder 0, 1 or 2 goes to eyeVariant as it is, but one more is stored, so that 0 can
    // still mean nothing was drawn: a draw of 2 is recorded as 3.
    int variant = engine::Random::next() % 3;
    (right ? m_rightEyeDraw : m_leftEyeDraw) = variant + 1;
    playEyeVariant(eyeVariant(which, variant));
}

void PatientExpressions::playEyeVariant(const EyeVariant& variant)
{
    QelImage* lips = part(PatientPart::Mouth);
    // An earlier row may have left another mouth scale or offset, so both are reset before the
    // frames start.
    lips->setScale(layoutScale());
    lips->setPosition(m_patient.rest(PatientPart::Mouth));
    mouthFrames(variant.mouthFrames, 0.1f, 5, 2);
    playLids(variant.leftLids, variant.rightLids, 0.05f);
    // The pupils may still be on the confused path, whose remaining moves would pull them away
    // from the targets set below.
    for (PatientPart pupil : {PatientPart::LeftPupil, PatientPart::RightPupil})
        part(pupil)->stopAllActions();
    if (variant.narrowPupils)
        resetPupilScales(0.9f, 1.05f);
    else
        resetPupilScales(1, 1);
    moveOrSet(PatientPart::LeftPupil, PartMove{0.1f, variant.leftPupil});
    moveOrSet(PatientPart::RightPupil, PartMove{0.1f, variant.rightPupil});
    // This relies on playEyeFace having called setEyes first, which puts both whites at rest; done
    // the other way round, the lowering would be lost.
    if (variant.leftWhiteDown)
        part(PatientPart::LeftEyeWhite)->setPosition(shifted(PatientPart::LeftEyeWhite, Shift{0, -11}));
    // With the shared picture the right brow shows the left brow's drawing, still at its own rest
    // and with its own shift.
    const char* rightPicture = variant.browsShareLeftPicture ? LeftBrowPicture : RightBrowPicture;
    jumpBrow(PatientPart::LeftEyebrow, LeftBrowPicture, 5, variant.browSeconds, variant.leftBrow, 2, 2);
    jumpBrow(PatientPart::RightEyebrow, rightPicture, 5, variant.browSeconds, variant.rightBrow, 2, 2);
}
