/*
 * Keeps the patient's face changing with two timers on one node: a repeating one that plays a
 * random face and a one-shot that brings the normal face back. Every face drawn by the timer or by
 * a double tap asks for the one-shot through scheduleNormalExpression. Touches stop the repeating
 * timer and steer lean and pupils until the touch ends.
 */
#include "Classes/treatment/LivePatient.h"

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

LivePatient* LivePatient::CreateCharacter(engine::Node* characterLayer, const PatientTraits& traits)
{
    if (!characterLayer)
        return nullptr;
    auto* live = engine::autoreleased(new LivePatient(traits));
    live->setName("patient");
    live->m_patient.CreateCharacter(characterLayer);
    // Behind every part; it draws nothing and is there so that its timers live and stop with the scene.
    characterLayer->addChild(live, -1);
    return live;
}

void LivePatient::RandomExpression(float)
{
    // The remainder is cast straight to Expression, so its enumerators have to run from 0 to
    // ExpressionCount - 1 without gaps. The log shows the number plus one.
    int drawn = engine::Random::next() % ExpressionCount;
    engine::log("%d", drawn + 1);
    auto expression = static_cast<Expression>(drawn);
    m_expressions.play(expression);
    // The confused pupils take 1.2 s to roll round; the other faces are done well within 0.8 s.
    scheduleNormalExpression(expression == Expression::Confused ? BackToNormalConfused : BackToNormal);
}

void LivePatient::startRandomExpressions()
{
    // Scheduling again would keep the old period running; the face timer restarts from now.
    stopRandomExpressions();
    schedule(engine::scheduleSelector(&LivePatient::RandomExpression), RandomFacePeriod);
}

void LivePatient::stopRandomExpressions()
{
    unschedule(engine::scheduleSelector(&LivePatient::RandomExpression));
}

void LivePatient::scheduleNormalExpression(float delaySeconds)
{
    // The newest face sets the time. If a random face at 5.0 s asks for normal at 5.8 s and a
    // double tap comes at 5.6 s, the normal face moves to 6.1 s.
    unschedule(engine::scheduleSelector(&LivePatient::normalExpressionDue));
    scheduleOnce(engine::scheduleSelector(&LivePatient::normalExpressionDue), delaySeconds);
}

bool LivePatient::isRandomExpressionScheduled() const
{
    return isScheduled(engine::scheduleSelector(&LivePatient::RandomExpression));
}

bool LivePatient::isNormalExpressionPending() const
{
    return isScheduled(engine::scheduleSelector(&LivePatient::normalExpressionDue));
}

void LivePatient::normalExpressionDue(float)
{
    NormalExpression();
}

void LivePatient::xtDoubleTapGesture(engine::Vec2)
{
    engine::log("Double tap");
    stopRandomExpressions();
    WeiredExpression();
    scheduleNormalExpression(BackToNormalAfterDoubleTap);
    // The next random face is now 5 s after the tap, long after the normal face due at 0.5 s.
    startRandomExpressions();
}

// Also runs on each touch move, when the timer is already stopped and just the lean changes. A
// pending normal face is not cancelled, so it may still play during the touch.
void LivePatient::fun_faceRotateStart(engine::Vec2 touchPoint)
{
    stopRandomExpressions();
    m_patient.leanTowards(touchPoint);
}

void LivePatient::fun_faceRotateStop(engine::Vec2 touchPoint)
{
    // Random faces start again with a full 5 s period; the time that had passed before the touch
    // is not carried over.
    startRandomExpressions();
    m_patient.leanTowards(touchPoint);
}

void LivePatient::patientTouchBegan(engine::Vec2 touchPoint)
{
    m_patient.pupilsFollow(touchPoint);
    fun_faceRotateStart(touchPoint);
}

void LivePatient::patientTouchMoved(engine::Vec2 touchPoint)
{
    fun_faceRotateStart(touchPoint);
    m_patient.pupilsFollow(touchPoint);
}

void LivePatient::patientTouchEnded(engine::Vec2 touchPoint)
{
    m_patient.pupilsToRest();
    fun_faceRotateStop(touchPoint);
}
