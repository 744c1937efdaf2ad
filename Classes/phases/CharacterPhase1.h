#pragma once

#include "Classes/kit/XTLayer.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/TreatmentFrame.h"

class BloodPressureTool;
class HeartbeatMonitorTool;
class ShockMachineTool;
class StethoscopeTool;
class ThermometerTool;

/// Phase 1, the check-up: the assembled patient, five tools in the medical bag (shock machine,
/// thermometer, heartbeat monitor, blood pressure, stethoscope) and the injury board. Touches
/// come through the gesture layer.
///
/// Each tool is a small drag-and-drop game and a class of its own (Classes/phases/phase1/):
/// touching its picture in the bag starts it (and puts away the tools its row names), the finger
/// drags it onto its target on the patient, an automatic sequence runs with touches off, the
/// treatment's board entry is set and the tool goes back into the bag. The scene holds the table
/// of its tools and hands them its touches; the tools are nodes on the scene layer.
class CharacterPhase1 : public TreatmentFrame<XTLayer>
{
public:
    static engine::Scene* scene();
    CharacterPhase1();
    bool init();

    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    void xtTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void xtTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void xtTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void xtDoubleTapGesture(engine::Vec2 point) override;
    /// Leaving the scene mid-treatment (the back key) silences the loops it started.
    void onExit() override;

    LivePatient* livePatient() const { return m_patient; }

    // Each tool taken out as its bag picture does, without the pick sound and the face: the tools
    // its row names are put away first.
    void shockAction();
    void thermometerAction();
    void heartbeatAction();
    void bloodpressureAction();
    void sthethoscopeAction();

    ShockMachineTool& shockMachine() const { return *m_shock; }
    ThermometerTool& thermometer() const { return *m_thermometer; }
    HeartbeatMonitorTool& heartbeatMonitor() const { return *m_heartbeat; }
    BloodPressureTool& bloodPressure() const { return *m_bloodPressure; }
    StethoscopeTool& stethoscope() const { return *m_stethoscope; }

protected:
    void createContent() override;
    void startSceneTimers() override;

private:
    void addTools();
    /// The patient's random faces stop as a tool comes out; `expression` (when there is one) pulls
    /// a face and the normal face follows a moment later.
    std::function<void()> toolFace(std::function<void(LivePatient&)> expression);

    /// The assembled patient with its faces; owned by the character layer.
    LivePatient* m_patient = nullptr;
    // The tools, owned by the scene layer.
    ShockMachineTool* m_shock = nullptr;
    ThermometerTool* m_thermometer = nullptr;
    HeartbeatMonitorTool* m_heartbeat = nullptr;
    BloodPressureTool* m_bloodPressure = nullptr;
    StethoscopeTool* m_stethoscope = nullptr;
};
