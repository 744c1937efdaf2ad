#include "Classes/phases/CharacterPhase1.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/CharacterPhase2.h"
#include "engine/core/Log.h"

namespace
{

TreatmentSetup phase1Setup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase1";
    setup.stopsEffects = true;
    setup.breathingSeconds = 4.0f;
    setup.nextScene = &CharacterPhase2::scene;
    return setup;
}

std::vector<BagSlot> phase1Bag()
{
    return {{nullptr, "shock_machine_demo.png"},
            {nullptr, "thermometer_button_2.png"},
            {nullptr, "heartbeat_demo.png"},
            {nullptr, "bloodpressure_demo.png"},
            {nullptr, "sthethoscope_demo.png"}};
}

enum BagSlotIndex
{
    ShockSlot = 0,
    ThermometerSlot = 1,
    HeartbeatSlot = 2,
    BloodPressureSlot = 3,
    StethoscopeSlot = 4
};

/// The patient's face settles back this long after the face a tool pulled.
constexpr float kToolFaceSeconds = 0.8f;

} // namespace

engine::Scene* CharacterPhase1::scene()
{
    return createTreatmentScene<CharacterPhase1>();
}

CharacterPhase1::CharacterPhase1() : MedicalBagFrame<XTLayer>(phase1Setup(), phase1Bag()) {}

bool CharacterPhase1::init()
{
    return buildFrame();
}

void CharacterPhase1::createContent()
{
    // The tools are made around the patient: the shock machine before it, the other four before
    // CharacterSelect, which records where every part rests.
    shockCreate();
    m_patient = LivePatient::CreateCharacter(m_characterLayer);
    sthethoscopeCreate();
    thermometerCreate();
    heartbeatCreate();
    bloodpressureCreate();
    m_patient->CharacterSelect();
}

void CharacterPhase1::startSceneTimers()
{
    m_patient->startRandomExpressions();
}

void CharacterPhase1::xtTouchesBegan(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    m_patient->patientTouchBegan(touch_point);
    lampTouchBegan();
    startToolsUnderTouch();
    if (shock_active == 1)
        shockTakePaddle();
}

void CharacterPhase1::xtTouchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    m_patient->patientTouchMoved(touch_point);
    storeTouchX();
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
    shockDrag();
    thermometerDrag();
    heartbeatDrag();
    bloodpressureDrag();
    sthethoscopeDrag();
}

void CharacterPhase1::xtTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    engine::log("%3.0f %3.0f", static_cast<double>(touch_point.x), static_cast<double>(touch_point.y));
    m_patient->patientTouchEnded(touch_point);
    lampTouchEnded();
    shockRelease();
    thermometerRelease();
    heartbeatRelease();
    bloodpressureRelease();
    sthethoscopeRelease();
}

void CharacterPhase1::xtDoubleTapGesture(engine::Vec2 point)
{
    m_patient->xtDoubleTapGesture(point);
}

void CharacterPhase1::onExit()
{
    // Sounds outlive scenes: a loop left running would go on in the next one.
    if (m_heartbeatSound)
        QelSound::stopEffect(m_heartbeatSound);
    if (m_pumpSound)
        QelSound::stopEffect(m_pumpSound);
    m_heartbeatSound = m_pumpSound = 0;
    MedicalBagFrame<XTLayer>::onExit();
}

void CharacterPhase1::startToolsUnderTouch()
{
    // Every picture holding the touch starts its tool, in slot order; the boxes count whether the
    // pictures are shown or not.
    for (int slot = ShockSlot; slot <= StethoscopeSlot; ++slot)
    {
        QelImage* picture = bagToolPicture(slot);
        if (picture && picture->boundingBox().containsPoint(touch_point))
            pickTool(slot);
    }
}

void CharacterPhase1::pickTool(int slot)
{
    QelSound::playEffect("button sound.mp3");
    // The patient pulls a face at what is coming: weird at the shock machine, confused at the
    // monitor, sad at the cuff and the stethoscope; the thermometer pulls none.
    switch (slot)
    {
    case ShockSlot:
        shockAction();
        m_patient->stopRandomExpressions();
        m_patient->WeiredExpression();
        break;
    case ThermometerSlot:
        thermometerAction();
        m_patient->stopRandomExpressions();
        return;
    case HeartbeatSlot:
        heartbeatAction();
        m_patient->stopRandomExpressions();
        m_patient->ConfusedExpression();
        break;
    case BloodPressureSlot:
        bloodpressureAction();
        m_patient->stopRandomExpressions();
        m_patient->SadExpression();
        break;
    default:
        sthethoscopeAction();
        m_patient->stopRandomExpressions();
        m_patient->SadExpression();
        break;
    }
    m_patient->scheduleNormalExpression(kToolFaceSeconds);
}

void CharacterPhase1::restartAfterTool()
{
    m_patient->startRandomExpressions();
}

void CharacterPhase1::scheduleStep(engine::ScheduleSelector step, float delaySeconds)
{
    // A pending one-shot keeps its old deadline when scheduled again.
    unschedule(step);
    scheduleOnce(step, delaySeconds);
}
