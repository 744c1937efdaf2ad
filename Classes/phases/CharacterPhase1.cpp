#include "Classes/phases/CharacterPhase1.h"

#include "Classes/kit/QelLayer.h"
#include "Classes/phases/phase1/BloodPressureTool.h"
#include "Classes/phases/phase1/HeartbeatMonitorTool.h"
#include "Classes/phases/phase1/ShockMachineTool.h"
#include "Classes/phases/phase1/StethoscopeTool.h"
#include "Classes/phases/phase1/ThermometerTool.h"
#include "Classes/treatment/TreatmentLamp.h"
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
    setup.bag = {{nullptr, "shock_machine_demo.png"},
                 {nullptr, "thermometer_button_2.png"},
                 {nullptr, "heartbeat_demo.png"},
                 {nullptr, "bloodpressure_demo.png"},
                 {nullptr, "sthethoscope_demo.png"}};
    return setup;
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

CharacterPhase1::CharacterPhase1() : TreatmentFrame<XTLayer>(phase1Setup()) {}

bool CharacterPhase1::init()
{
    return buildFrame();
}

std::function<void()> CharacterPhase1::toolFace(std::function<void(LivePatient&)> expression)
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
    m_shock = addTool<ShockMachineTool>(context());
    m_thermometer = addTool<ThermometerTool>(context());
    m_heartbeat = addTool<HeartbeatMonitorTool>(context());
    m_bloodPressure = addTool<BloodPressureTool>(context());
    m_stethoscope = addTool<StethoscopeTool>(context());
    // In the order the touch handlers visit them. The patient pulls a face at what is coming:
    // weird at the shock machine, confused at the monitor, sad at the cuff and the stethoscope;
    // the thermometer pulls none.
    auto weird = [](LivePatient& patient) { patient.WeiredExpression(); };
    auto confused = [](LivePatient& patient) { patient.ConfusedExpression(); };
    auto sad = [](LivePatient& patient) { patient.SadExpression(); };
    const char* pick = "button sound.mp3";
    tools().add({m_shock, ShockSlot, {m_stethoscope}, pick, toolFace(weird)});
    tools().add({m_thermometer, ThermometerSlot, {m_shock, m_stethoscope}, pick, toolFace(nullptr)});
    tools().add({m_heartbeat, HeartbeatSlot, {m_shock, m_thermometer, m_stethoscope}, pick, toolFace(confused)});
    tools().add({m_bloodPressure,
                 BloodPressureSlot,
                 {m_shock, m_thermometer, m_heartbeat, m_stethoscope},
                 pick,
                 toolFace(sad)});
    tools().add({m_stethoscope, StethoscopeSlot, {m_shock, m_thermometer, m_heartbeat}, pick, toolFace(sad)});
}

void CharacterPhase1::createContent()
{
    addTools();
    // The tools are made around the patient: the shock machine before it, the other four before
    // CharacterSelect, which records where every part rests.
    m_shock->createOnce();
    m_patient = LivePatient::CreateCharacter(m_characterLayer);
    context().setLivePatient(m_patient);
    // A tool back in the bag restarts the random faces.
    context().setToolBackHook([this] { m_patient->startRandomExpressions(); });
    m_stethoscope->createOnce();
    m_thermometer->createOnce();
    m_heartbeat->createOnce();
    m_bloodPressure->createOnce();
    m_patient->CharacterSelect();
}

void CharacterPhase1::startSceneTimers()
{
    m_patient->startRandomExpressions();
}

void CharacterPhase1::xtTouchesBegan(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchBeganAt(touches);
    m_patient->patientTouchBegan(touch.point);
    lamp().touchBegan(touch);
    // Every bag picture holding the touch starts its tool before any tool is offered the touch.
    tools().startToolsUnderTouch(touch);
    tools().touchBegan(touch);
}

void CharacterPhase1::xtTouchesMoved(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchMovedTo(touches);
    m_patient->patientTouchMoved(touch.point);
    // Nothing else follows the finger while the lamp is held too far left.
    if (lamp().touchMoved(touch))
        return;
    tools().touchMoved(touch);
}

void CharacterPhase1::xtTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchEndedAt(touches);
    engine::log("%3.0f %3.0f", static_cast<double>(touch.point.x), static_cast<double>(touch.point.y));
    m_patient->patientTouchEnded(touch.point);
    lamp().touchEnded(touch);
    tools().touchEnded(touch);
}

void CharacterPhase1::xtDoubleTapGesture(engine::Vec2 point)
{
    m_patient->xtDoubleTapGesture(point);
}

void CharacterPhase1::onExit()
{
    tools().sceneExit();
    TreatmentFrame<XTLayer>::onExit();
}

void CharacterPhase1::shockAction()
{
    tools().takeOut(ShockSlot, touch());
}

void CharacterPhase1::thermometerAction()
{
    tools().takeOut(ThermometerSlot, touch());
}

void CharacterPhase1::heartbeatAction()
{
    tools().takeOut(HeartbeatSlot, touch());
}

void CharacterPhase1::bloodpressureAction()
{
    tools().takeOut(BloodPressureSlot, touch());
}

void CharacterPhase1::sthethoscopeAction()
{
    tools().takeOut(StethoscopeSlot, touch());
}
