#include "Classes/phases/CharacterPhase1.h"

#include "Classes/kit/QelLayer.h"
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
    m_patient = LivePatient::CreateCharacter(m_characterLayer);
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
}

void CharacterPhase1::xtTouchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    m_patient->patientTouchMoved(touch_point);
    touch_x = static_cast<int>(touch_point.x);
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
}

void CharacterPhase1::xtTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    engine::log("%3.0f %3.0f", static_cast<double>(touch_point.x), static_cast<double>(touch_point.y));
    m_patient->patientTouchEnded(touch_point);
    lampTouchEnded();
}

void CharacterPhase1::xtDoubleTapGesture(engine::Vec2 point)
{
    m_patient->xtDoubleTapGesture(point);
}
