#pragma once

#include "Classes/kit/XTLayer.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/MedicalBagFrame.h"

class QelImage;

/// Phase 1, the check-up: the assembled patient, five tools in the medical bag (shock machine,
/// thermometer, heartbeat monitor, blood pressure, stethoscope) and the injury board. Touches
/// come through the gesture layer.
///
/// Each tool is a small drag-and-drop game: touching its picture in the bag starts it (and puts
/// away the tools it names), the finger drags it onto its target on the patient, an automatic
/// sequence runs with touches off, the treatment's board entry is set and the tool goes back into
/// the bag. The tools' methods are defined in the Phase1*.cpp files, one per tool. Every tool
/// node is a child of the scene layer; the scene keeps plain pointers to them.
class CharacterPhase1 : public MedicalBagFrame<XTLayer>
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

    // Stethoscope (bag slot 4): onto the marker on the chest, a heartbeat, board entry 4.
    void sthethoscopeCreate();
    void sthethoscopeAction();
    void Heartbeat_Animation(float dt);
    void Heartbeat_Complete(float dt);
    void sthethoscope_Complete(float dt);
    void sthethoscopeMenuHide(float dt);
    void sthethoscopeHide();
    void sthethoscopeHide(float) { sthethoscopeHide(); }
    /// 1 while the stethoscope may be dragged.
    int sthethoscope_active = 0;

    // Thermometer (bag slot 1): into the mouth, a red line grows in six steps, board entry 1.
    void thermometerCreate();
    void thermometerAction();
    void RedlineStart(float dt);
    void RedlineComplete(float dt);
    void thermometerMenuHide(float dt);
    void thermometerHide();
    void thermometerHide(float) { thermometerHide(); }
    /// 0 idle, 1 being dragged, 2 in place and measuring.
    int thermometer_state = 0;
    /// Red line segments grown so far (0..5).
    int redline_count = 0;

    // Heartbeat monitor (bag slot 2): the probe onto marker B, a monitor shows a trace, entry 2.
    void heartbeatCreate();
    void heartbeatAction();
    void heartbeatAnimation(float dt);
    void heartbeatAnimation_Complete(float dt);
    void heartbeatMenuHide(float dt);
    void heartbeatHide();
    void heartbeatHide(float) { heartbeatHide(); }
    /// 0 idle, 1 probe being dragged, 2 probe in place.
    int heartbeat_state = 0;

    // Blood pressure (bag slot 3): the cuff set onto the marker, pumping 6 s, board entry 3.
    void bloodpressureCreate();
    void bloodpressureAction();
    void bloodpressureAnimation(float dt);
    void bloodpressure_BeltAnimation(float dt);
    void bloodpressure_AnimationStop(float dt);
    void bloodpressureAnimation_Complete(float dt);
    void bloodpressureMenuHide(float dt);
    void bloodpressureHide();
    void bloodpressureHide(float) { bloodpressureHide(); }
    /// 0 idle, 1 being dragged, 2 in place.
    int bloodpressure_state = 0;

    // Shock machine (bag slot 0): a paddle on each side of the head, a shock, board entry 0.
    void shockCreate();
    void shockAction();
    void shockRaysMovement(float dt);
    void shockStop(float dt);
    void shockHide();
    void shockHide(float) { shockHide(); }
    int shock_active = 0;
    /// 0 in the handle, 1 being dragged, 2 placed.
    int left_paddle_state = 0;
    int right_paddle_state = 0;
    /// 1 once placed on the head.
    int left_placed = 0;
    int right_placed = 0;

protected:
    void createContent() override;
    void startSceneTimers() override;

    // The tools' share of the touch handlers, in the order the handlers call them.
    /// Starts every tool whose bag picture holds the touch, with its face.
    void startToolsUnderTouch();
    void sthethoscopeDrag();
    void sthethoscopeRelease();
    void thermometerDrag();
    void thermometerRelease();
    void heartbeatDrag();
    void heartbeatRelease();
    void bloodpressureDrag();
    void bloodpressureRelease();
    /// A touch on a handle takes its paddle out.
    void shockTakePaddle();
    void shockDrag();
    void shockRelease();

    /// A tool back in the bag restarts the random faces.
    void restartAfterTool() override;
    /// Cancels a pending one-shot step and schedules it afresh after `delaySeconds`.
    void scheduleStep(engine::ScheduleSelector step, float delaySeconds);

    /// The assembled patient with its faces; owned by the character layer.
    LivePatient* m_patient = nullptr;

    QelImage* m_stethoscope = nullptr;
    QelImage* m_stethoscopePoint = nullptr;
    QelImage* m_heart = nullptr;
    QelImage* m_stethoscopeMarker = nullptr;
    /// The looping heartbeat while it sounds, else 0.
    unsigned int m_heartbeatSound = 0;

    QelImage* m_thermometer = nullptr;
    QelImage* m_thermometerMarker = nullptr;
    QelImage* m_thermometerDisplay = nullptr;
    QelImage* m_redline[6] = {};
    QelImage* m_thermometerTip = nullptr;
    QelImage* m_thermometerTarget = nullptr;

    QelImage* m_probe = nullptr;
    QelImage* m_monitorScreen = nullptr;
    QelImage* m_monitorStand = nullptr;
    QelImage* m_probeMarkerA = nullptr;
    QelImage* m_probeMarkerB = nullptr;
    QelImage* m_probePoint = nullptr;

    QelImage* m_cuffGauge = nullptr;
    QelImage* m_cuffBelt = nullptr;
    QelImage* m_cuffStick = nullptr;
    QelImage* m_cuffMarker = nullptr;
    QelImage* m_cuffPoint = nullptr;
    /// The looping pump sound while it sounds, else 0.
    unsigned int m_pumpSound = 0;

    QelImage* m_shockMachine = nullptr;
    QelImage* m_leftHandle = nullptr;
    QelImage* m_rightHandle = nullptr;
    QelImage* m_shockIndicator = nullptr;
    QelImage* m_leftPaddle = nullptr;
    QelImage* m_rightPaddle = nullptr;
    QelImage* m_leftTarget = nullptr;
    QelImage* m_rightTarget = nullptr;
    QelImage* m_leftPaddlePoint = nullptr;
    QelImage* m_rightPaddlePoint = nullptr;
    QelImage* m_shockRays = nullptr;
    /// Where the character layer stood when the shaking began.
    engine::Vec2 m_shakeOrigin;
    /// The electric sound, to stop it.
    unsigned int m_electricSound = 0;

private:
    /// Starts the tool of bag slot k and pulls the patient's face for it.
    void pickTool(int slot);
    void heartBeating(engine::Node* heart);
    void paddleDrop(int side);
};
