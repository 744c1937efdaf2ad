/*
 * Keeps the patient alive with two timers: a repeating one that plays random faces and a
 * single-shot one that returns to the normal face. A touch stops the repeating timer and lifting
 * the finger starts a fresh period, while a normal face already pending still comes during the
 * touch. A double tap plays its own face and resets both timers.
 */
#include "Classes/treatment/PatientLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Selectors.h"

namespace
{

constexpr float RandomFacePeriod = 5.0f;
constexpr float BackToNormal = 0.8f;
constexpr float BackToNormalConfused = 1.5f;
constexpr float BackToNormalAfterDoubleTap = 0.5f;

} // namespace

PatientLayer::PatientLayer(const PatientTraits& traits) : m_patient(traits) {}

void PatientLayer::RandomExpression(float)
{
    // The remainder is used directly as the enum value, so the expressions must be numbered from 0
    // without gaps; the log shows the number plus one.
    int drawn = engine::Random::next() % ExpressionCount;
    engine::log("%d", drawn + 1);
    auto expression = static_cast<Expression>(drawn);
    m_expressions.play(expression);
    // The confused pupils take 1.2 s to roll round; the other faces are done well within 0.8 s.
    scheduleNormalExpression(expression == Expression::Confused ? BackToNormalConfused : BackToNormal);
}

void PatientLayer::startRandomExpressions()
{
    // Scheduling again would keep the old period running; the face timer restarts from now.
    stopRandomExpressions();
    schedule(engine::scheduleSelector(&PatientLayer::RandomExpression), RandomFacePeriod);
}

void PatientLayer::stopRandomExpressions()
{
    unschedule(engine::scheduleSelector(&PatientLayer::RandomExpression));
}

// Removing the old request first leaves one pending at most, and the latest delay wins: a double
// tap while 0.8 s is running gives the normal face 0.5 s after the tap.
void PatientLayer::scheduleNormalExpression(float delaySeconds)
{
    unschedule(engine::scheduleSelector(&PatientLayer::normalExpressionDue));
    scheduleOnce(engine::scheduleSelector(&PatientLayer::normalExpressionDue), delaySeconds);
}

bool PatientLayer::isNormalExpressionPending() const
{
    return isScheduled(engine::scheduleSelector(&PatientLayer::normalExpressionDue));
}

// This wrapper gives the timer a selector of its own, so calling NormalExpression directly does
// not affect a pending request.
void PatientLayer::normalExpressionDue(float)
{
    NormalExpression();
}

void PatientLayer::xtDoubleTapGesture(engine::Vec2)
{
    engine::log("Double tap");
    stopRandomExpressions();
    WeiredExpression();
    scheduleNormalExpression(BackToNormalAfterDoubleTap);
    startRandomExpressions();
}

// Runs again on each touch move; the lean is worked out from rest, so it follows the finger
// without building up.
void PatientLayer::fun_faceRotateStart(engine::Vec2 touchPoint)
{
    stopRandomExpressions();
    m_patient.leanTowards(touchPoint);
}

// No normal face is requested here, so unless one is pending the lean can last until the random
// timer fires 5 s later.
void PatientLayer::fun_faceRotateStop(engine::Vec2 touchPoint)
{
    startRandomExpressions();
    m_patient.leanTowards(touchPoint);
}

void PatientLayer::patientTouchBegan(engine::Vec2 touchPoint)
{
    m_patient.pupilsFollow(touchPoint);
    fun_faceRotateStart(touchPoint);
}

void PatientLayer::patientTouchMoved(engine::Vec2 touchPoint)
{
    fun_faceRotateStart(touchPoint);
    m_patient.pupilsFollow(touchPoint);
}

void PatientLayer::patientTouchEnded(engine::Vec2 touchPoint)
{
    m_patient.pupilsToRest();
    fun_faceRotateStop(touchPoint);
}
