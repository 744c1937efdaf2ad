#include "Classes/phases/CharacterPhase1.h"

#include "Classes/kit/QelLayer.h"
#include "Classes/phases/CharacterPhase2.h"
#include "Classes/phases/phase1/BloodPressureTool.h"
#include "Classes/phases/phase1/HeartbeatMonitorTool.h"
#include "Classes/phases/phase1/ShockMachineTool.h"
#include "Classes/phases/phase1/StethoscopeTool.h"
#include "Classes/phases/phase1/ThermometerTool.h"
#include "engine/core/Log.h"

namespace
{

TreatmentSetup phase1Setup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase1";
    setup.firstEntry = 0;
    setup.entryCount = 5;
    setup.stopsEffects = true;
    setup.breathingSeconds = 4.0f;
    setup.nextScene = &CharacterPhase2::scene;
    setup.nextSceneName = "CharacterPhase2";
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

std::function<void()> CharacterPhase1::face(std::function<void(LivePatient&)> expression)
{
    return [this, expression]
    {
        m_patient->stopRandomExpressions();
        if (!expression)
            return;
        expression(*m_patient);
        m_patient->scheduleNormalExpression(kToolFaceSeconds);
    };
}

void CharacterPhase1::addTools()
{
    m_shock = addTool<ShockMachineTool>(*this, this);
    m_thermometer = addTool<ThermometerTool>(*this, this);
    m_heartbeat = addTool<HeartbeatMonitorTool>(*this, this);
    m_bloodPressure = addTool<BloodPressureTool>(*this, this);
    m_stethoscope = addTool<StethoscopeTool>(*this, this);
    // In the order the touch handlers visit them. The patient pulls a face at what is coming:
    // weird at the shock machine, confused at the monitor, sad at the cuff and the stethoscope;
    // the thermometer pulls none.
    auto weird = [](LivePatient& patient) { patient.WeiredExpression(); };
    auto confused = [](LivePatient& patient) { patient.ConfusedExpression(); };
    auto sad = [](LivePatient& patient) { patient.SadExpression(); };
    const char* pick = "button sound.mp3";
    m_tools.add({m_shock, ShockSlot, {m_stethoscope}, pick, face(weird)});
    m_tools.add({m_thermometer, ThermometerSlot, {m_shock, m_stethoscope}, pick, face(nullptr)});
    m_tools.add({m_heartbeat, HeartbeatSlot, {m_shock, m_thermometer, m_stethoscope}, pick, face(confused)});
    m_tools.add(
        {m_bloodPressure, BloodPressureSlot, {m_shock, m_thermometer, m_heartbeat, m_stethoscope}, pick, face(sad)});
    m_tools.add({m_stethoscope, StethoscopeSlot, {m_shock, m_thermometer, m_heartbeat}, pick, face(sad)});
}

void CharacterPhase1::createContent()
{
    addTools();
    // The tools are made around the patient: the shock machine before it, the other four before
    // CharacterSelect, which records where every part rests.
    m_shock->create();
    m_patient = LivePatient::CreateCharacter(m_characterLayer);
    m_stethoscope->create();
    m_thermometer->create();
    m_heartbeat->create();
    m_bloodPressure->create();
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
    // Every bag picture holding the touch starts its tool before any tool is offered the touch.
    m_tools.startToolsUnderTouch();
    m_tools.touchBegan();
}

void CharacterPhase1::xtTouchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    m_patient->patientTouchMoved(touch_point);
    storeTouchX();
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
    m_tools.touchMoved();
}

void CharacterPhase1::xtTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    engine::log("%3.0f %3.0f", static_cast<double>(touch_point.x), static_cast<double>(touch_point.y));
    m_patient->patientTouchEnded(touch_point);
    lampTouchEnded();
    m_tools.touchEnded();
}

void CharacterPhase1::xtDoubleTapGesture(engine::Vec2 point)
{
    m_patient->xtDoubleTapGesture(point);
}

void CharacterPhase1::onExit()
{
    m_tools.sceneExit();
    MedicalBagFrame<XTLayer>::onExit();
}

void CharacterPhase1::restartAfterTool()
{
    m_patient->startRandomExpressions();
}

void CharacterPhase1::shockAction()
{
    m_tools.takeOut(ShockSlot);
}

void CharacterPhase1::thermometerAction()
{
    m_tools.takeOut(ThermometerSlot);
}

void CharacterPhase1::heartbeatAction()
{
    m_tools.takeOut(HeartbeatSlot);
}

void CharacterPhase1::bloodpressureAction()
{
    m_tools.takeOut(BloodPressureSlot);
}

void CharacterPhase1::sthethoscopeAction()
{
    m_tools.takeOut(StethoscopeSlot);
}

void CharacterPhase1::shockHide()
{
    m_shock->putAway();
}

void CharacterPhase1::thermometerHide()
{
    m_thermometer->putAway();
}

void CharacterPhase1::heartbeatHide()
{
    m_heartbeat->putAway();
}

void CharacterPhase1::bloodpressureHide()
{
    m_bloodPressure->putAway();
}

void CharacterPhase1::sthethoscopeHide()
{
    m_stethoscope->putAway();
}
