#pragma once

#include "Classes/kit/XTLayer.h"
#include "Classes/treatment/Patient.h"
#include "Classes/treatment/PatientExpressions.h"

/// The gesture layer of the scenes that show the live patient (the check-up scene and the last
/// scene derive from it): it owns the Patient and its faces, and runs on itself the timers that
/// keep the patient alive (a random face every 5 s, the normal face a moment after each face).
///
/// The scene still builds the character layer and converts its touches; it calls CreateCharacter
/// and CharacterSelect while it builds, schedules RandomExpression, and passes each touch point
/// to patientTouchBegan / Moved / Ended before its own lamp and tool handling.
class PatientLayer : public XTLayer
{
public:
    explicit PatientLayer(const PatientTraits& traits = PatientTraits::phase1());

    /// How this scene's patient differs (the last scene's); call before CreateCharacter.
    void setPatientTraits(const PatientTraits& traits) { m_patient.setTraits(traits); }

    /// Adds the parts to the scene's character layer (which owns them).
    void CreateCharacter(engine::Node* characterLayer) { m_patient.CreateCharacter(characterLayer); }
    /// Places the parts and records their rests and the gaze centres.
    void CharacterSelect() { m_patient.CharacterSelect(); }

    // The faces. Each starts actions and returns at once.
    void NormalExpression() { m_expressions.play(Expression::Normal); }
    void happyExpression() { m_expressions.play(Expression::Happy); }
    void SadExpression() { m_expressions.play(Expression::Sad); }
    void TiredExpression() { m_expressions.play(Expression::Tired); }
    void LeftEyeExpression() { m_expressions.play(Expression::LeftEye); }
    void RightEyeExpression() { m_expressions.play(Expression::RightEye); }
    void BlinkingEyeExpression() { m_expressions.play(Expression::Blinking); }
    void ConfusedExpression() { m_expressions.play(Expression::Confused); }
    void LeftEyeCloseExpression() { m_expressions.play(Expression::LeftEyeClosed); }
    void RightEyeCloseExpression() { m_expressions.play(Expression::RightEyeClosed); }
    void WeiredExpression() { m_expressions.play(Expression::Weird); }

    /// Scheduled callback: a random face, and the normal face 0.8 s later (confused: 1.5 s).
    void RandomExpression(float dt);
    /// (Re)starts the 5 s random-face timer, so the next face comes a full period from now.
    void startRandomExpressions();
    void stopRandomExpressions();
    /// Cancels a pending normal face and asks for one after `delaySeconds`.
    void scheduleNormalExpression(float delaySeconds);

    /// A double tap: the weird face, normal 0.5 s later, and the random timer restarted.
    void xtDoubleTapGesture(engine::Vec2 point) override;

    /// The face lean while the screen is touched: random faces pause and the face leans towards
    /// `touchPoint` (drawing coordinates).
    void fun_faceRotateStart(engine::Vec2 touchPoint);
    /// The touch ended at `touchPoint`: random faces resume and the face stays leant until the
    /// next face moves it.
    void fun_faceRotateStop(engine::Vec2 touchPoint);

    // The patient's share of the scene's touch handlers, run first in each.
    /// Pupils follow, then the lean starts.
    void patientTouchBegan(engine::Vec2 touchPoint);
    /// The lean follows, then the pupils.
    void patientTouchMoved(engine::Vec2 touchPoint);
    /// Pupils back to rest, then the lean stops.
    void patientTouchEnded(engine::Vec2 touchPoint);

    Patient& patient() { return m_patient; }
    const Patient& patient() const { return m_patient; }
    /// The left-eye and right-eye variants last drawn, plus one; nothing in the game reads them.
    int leftEyeDraw() const { return m_expressions.leftEyeDraw(); }
    int rightEyeDraw() const { return m_expressions.rightEyeDraw(); }
    bool isNormalExpressionPending() const;

private:
    void normalExpressionDue(float dt);

    Patient m_patient;
    PatientExpressions m_expressions{m_patient};
};
