#include "Classes/phases/CharacterPhase5.h"

#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/phases/phase5/CastColouringView.h"
#include "Classes/phases/phase5/CastScissors.h"
#include "Classes/phases/phase5/MedicineSpoon.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/SettingsPanel.h"
#include "Classes/treatment/ToolParts.h"
#include "Classes/treatment/TreatmentLamp.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace
{

TreatmentSetup phase5Setup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase5";
    setup.firstEntry = 13;
    setup.entryCount = 1;
    setup.background = engine::Vec2(383, 511);
    setup.settingsZ = 24;
    setup.homeZ = 21;
    setup.panelZ = 21;
    setup.homeAnimates = true;
    // The lamp hangs higher and further right here, clear of the cast on the patient's head.
    LampSetup& lamp = setup.lamp;
    lamp.lamp = engine::Vec2(694, 905);
    lamp.lightSwitch = engine::Vec2(652, 897);
    lamp.light = engine::Vec2(583, 847);
    lamp.lightReturn = engine::Vec2(647, 847);
    lamp.lampZ = 22;
    lamp.switchZ = 23;
    lamp.lightZ = 21;
    lamp.switchOffset = engine::Vec2(42, 8);
    lamp.lightOffset = engine::Vec2(71, 47);
    lamp.limitScaled = true;
    return setup;
}

/// The small cast picture belongs to the tall phone layout and to the smallest phone window.
const char* castPicture()
{
    // The size must match exactly and in this orientation: 320 by 480 counts as the small phone,
    // 480 by 320 does not. Either this or a checkwinsize of 1 is enough to choose the small
    // picture.
    engine::Size win = engine::Director::getInstance().getWinSize();
    bool smallPhone = win.width == 320 && win.height == 480;
    return checkwinsize == 1 || smallPhone ? "PlasterHead1_Iphone.png" : "PlasterHead1.png";
}

} // namespace

engine::Scene* CharacterPhase5::scene()
{
    return createTreatmentScene<CharacterPhase5>();
}

CharacterPhase5::CharacterPhase5() : TreatmentFrame<XTLayer>(phase5Setup()) {}

bool CharacterPhase5::init()
{
    return buildFrame();
}

void CharacterPhase5::createSceneArt()
{
    createPatientCast();
    m_medicine = addTool<MedicineSpoon>(context());
    m_view = addTool<CastColouringView>(context(), m_cast);
    m_scissors = addTool<CastScissors>(context(), m_cast, *m_view);
    CastScissors* scissors = m_scissors;
    m_view->setKnifeHandler([scissors](engine::Object* sender) { scissors->Scissor_Selected(sender); });
    m_view->setControlsAside([this] { colourControlsAway(); }, [this] { colourControlsBack(); });
    m_medicine->createOnce();
    m_view->createOnce();
    m_scissors->createOnce();
    listTools();
}

void CharacterPhase5::listTools()
{
    // Touches visit the medicine, the colouring view and the scissors in this order; none of them
    // is started from a bag.
    tools().add({m_medicine, -1, {}, nullptr});
    tools().add({m_view, -1, {}, nullptr});
    tools().add({m_scissors, -1, {}, nullptr});
}

void CharacterPhase5::createPatientCast()
{
    // Over every part of the head; placed with the parts, by character.
    QelImage* cast = QelImage::imageAdd(castPicture());
    // Far off the window until placeByCharacter runs; with a character number outside 1 to 4 it
    // stays there.
    cast->setPosition(10000, 10000);
    cast->setScale(0.75f, 0.9f);
    m_characterLayer->addChild(cast, 20);
    m_cast.patientCast = cast;
}

void CharacterPhase5::createContent()
{
    m_patient = LivePatient::CreateCharacter(m_characterLayer, PatientTraits::phase5());
    context().setLivePatient(m_patient);
    m_patient->CharacterSelect();
    placeByCharacter();
}

void CharacterPhase5::placeByCharacter()
{
    static const engine::Vec2 kCastAt[4] = {{375, 781}, {387, 772}, {418, 803}, {342, 776}};
    if (Character_Selected < 1 || Character_Selected > 4)
        return;
    placeAt(m_cast.patientCast, kCastAt[Character_Selected - 1]);
    if (Character_Selected >= 3)
        m_cast.patientCast->setScale(layoutFx(), layoutFy());
    m_medicine->placeSipTarget();
}

void CharacterPhase5::startSceneTimers()
{
    m_patient->startRandomExpressions();
}

void CharacterPhase5::xtTouchesBegan(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchBeganAt(touches);
    m_patient->patientTouchBegan(touch.point);
    lamp().touchBegan(touch);
    tools().touchBegan(touch);
}

void CharacterPhase5::xtTouchesMoved(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchMovedTo(touches);
    m_patient->patientTouchMoved(touch.point);
    // Nothing else follows the finger while the lamp is held too far left.
    if (lamp().touchMoved(touch))
        return;
    tools().touchMoved(touch);
}

void CharacterPhase5::xtTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchEndedAt(touches);
    engine::log("%f %f", static_cast<double>(touch.point.x), static_cast<double>(touch.point.y));
    m_patient->patientTouchEnded(touch.point);
    lamp().touchEnded(touch);
    tools().touchEnded(touch);
}

// Goes to the patient alone and leaves touch_point as it was.
void CharacterPhase5::xtDoubleTapGesture(engine::Vec2 point)
{
    m_patient->xtDoubleTapGesture(point);
}

void CharacterPhase5::onExit()
{
    tools().sceneExit();
    // The mask dies with this scene; the global must not point at it afterwards.
    Crop_Bg_Belt = nullptr;
    TreatmentFrame<XTLayer>::onExit();
}

void CharacterPhase5::colourControlsAway()
{
    panel().setReacting(false);
    lamp().stopGliding();
    lamp().standAt({1000, 953}, {1000, 937}, {1000, 847});
    m_medicine->standAside();
    context().moveBoardAway();
}

void CharacterPhase5::colourControlsBack()
{
    panel().setReacting(true);
    // Five points below where the scene put it: where the lamp hangs after the view.
    lamp().standAt({694, 900}, {652, 897}, {583, 847});
    m_medicine->standBack();
    if (panel().setting_open == 0)
        context().placeBoardBack();
}
