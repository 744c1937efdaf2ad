#pragma once

#include "Classes/treatment/Patient.h"
#include "Classes/treatment/PatientExpressions.h"

#include "engine/scene/Node.h"

/// The live patient of the check-up scene and the last scene: the assembled parts, their faces,
/// the face gestures, and the timers that keep the patient alive (a random face every 5 s, the
/// normal face a moment after each face). A scene makes one with CreateCharacter and keeps a plain
/// pointer to it.
///
/// It is an invisible node on the character layer, next to the parts: the layer owns it, and its
/// timers run and stop with the scene. The scene converts its touches and passes each touch point
/// to patientTouchBegan / Moved / Ended before its own lamp and tool handling, and hands its
/// double taps to xtDoubleTapGesture.
class LivePatient : public engine::Node
{
public:
    /// Adds the sixteen parts and the patient itself to `characterLayer` (which owns them all);
    /// null when there is no layer.
    static LivePatient* CreateCharacter(engine::Node* characterLayer,
                                        const PatientTraits& traits = PatientTraits::phase1());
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
    bool isRandomExpressionScheduled() const;
    /// Cancels a pending normal face and asks for one after `delaySeconds`.
    void scheduleNormalExpression(float delaySeconds);
    bool isNormalExpressionPending() const;

    /// A double tap: the weird face, normal 0.5 s later, and the random timer restarted.
    void xtDoubleTapGesture(engine::Vec2 point);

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

    /// The parts, their rests and gaze centres (tools borrow the mouth and put parts back).
    Patient& patient() { return m_patient; }
    const Patient& patient() const { return m_patient; }
    /// The left-eye and right-eye variants last drawn, plus one; nothing in the game reads them.
    int leftEyeDraw() const { return m_expressions.leftEyeDraw(); }
    int rightEyeDraw() const { return m_expressions.rightEyeDraw(); }

private:
    explicit LivePatient(const PatientTraits& traits) : m_patient(traits) {}
    void normalExpressionDue(float dt);

    Patient m_patient;
    PatientExpressions m_expressions{m_patient};
};
