#include "Classes/phases/CharacterPhase5.h"

#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/phases/phase5/CastColouringView.h"
#include "Classes/phases/phase5/CastScissors.h"
#include "Classes/phases/phase5/MedicineSpoon.h"
#include "Classes/shell/GameState.h"
#include "Classes/shell/Layout.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/ToolParts.h"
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
    setup.nextShown = false;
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
    engine::Size win = engine::Director::getInstance().getWinSize();
    bool smallPhone = win.width == 320 && win.height == 480;
    return checkwinsize == 1 || smallPhone ? "PlasterHead1_Iphone.png" : "PlasterHead1.png";
}

} // namespace

engine::Scene* CharacterPhase5::scene()
{
    return createTreatmentScene<CharacterPhase5>();
}

CharacterPhase5::CharacterPhase5() : InjuryBoardFrame<XTLayer>(phase5Setup()) {}

bool CharacterPhase5::init()
{
    return buildFrame();
}

void CharacterPhase5::createSceneArt()
{
    createPatientCast();
    m_medicine = addTool<MedicineSpoon>(*this, this, *this);
    m_view = addTool<CastColouringView>(*this, this, *this, m_cast);
    m_scissors = addTool<CastScissors>(*this, this, *this, m_cast, *m_view);
    m_view->setKnifeHandler(m_scissors, engine::menuSelector(&CastScissors::Scissor_Selected));
    m_medicine->create();
    m_view->create();
    m_scissors->create();
}

void CharacterPhase5::createPatientCast()
{
    // Over every part of the head; placed with the parts, by character.
    QelImage* cast = QelImage::imageAdd(castPicture());
    cast->setPosition(10000, 10000);
    cast->setScale(0.75f, 0.9f);
    m_characterLayer->addChild(cast, 20);
    m_cast.patientCast = cast;
}

void CharacterPhase5::createContent()
{
    m_patient = LivePatient::CreateCharacter(m_characterLayer, PatientTraits::phase5());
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
    m_medicine->placeSipTarget(Character_Selected);
}

void CharacterPhase5::startSceneTimers()
{
    m_patient->startRandomExpressions();
}

void CharacterPhase5::xtTouchesBegan(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    m_patient->patientTouchBegan(touch_point);
    lampTouchBegan();
    m_medicine->touchBegan();
    m_view->touchBegan();
}

void CharacterPhase5::xtTouchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    m_patient->patientTouchMoved(touch_point);
    storeTouchX();
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
    m_medicine->touchMoved();
    if (!touches.empty())
        m_view->paint(touches.front()->getLocation(), touches.front()->getPreviousLocation());
    m_scissors->touchMoved();
}

void CharacterPhase5::xtTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    engine::log("%f %f", static_cast<double>(touch_point.x), static_cast<double>(touch_point.y));
    m_view->parkTrail();
    m_patient->patientTouchEnded(touch_point);
    m_scissors->touchEnded();
    lampTouchEnded();
    m_medicine->touchEnded();
}

void CharacterPhase5::xtDoubleTapGesture(engine::Vec2 point)
{
    m_patient->xtDoubleTapGesture(point);
}

void CharacterPhase5::onExit()
{
    m_scissors->sceneExit();
    m_view->sceneExit();
    // The mask dies with this scene; the global must not point at it afterwards.
    Crop_Bg_Belt = nullptr;
    InjuryBoardFrame<XTLayer>::onExit();
}

void CharacterPhase5::starsBurst(engine::Vec2 nodePoint)
{
    toolBurst(this, "starsExplosion.plist", nodePoint, 500);
}

void CharacterPhase5::colourControlsAway()
{
    m_settingsItem->setEnabled(false);
    m_settingsMenu->applyTouchEnabled(false);
    for (QelButton* menu : m_panelMenus)
        menu->applyTouchEnabled(false);
    // A lamp just let go is still gliding home; it must not glide back into the view.
    for (engine::Node* lampPart : {static_cast<engine::Node*>(m_lamp), static_cast<engine::Node*>(m_switchMenu),
                                   static_cast<engine::Node*>(m_light)})
        lampPart->stopAllActions();
    placeAt(m_lamp, {1000, 953});
    m_medicine->standAside();
    placeAt(m_switchMenu, {1000, 937});
    placeAt(m_light, {1000, 847});
    moveBoardAway();
}

void CharacterPhase5::colourControlsBack()
{
    m_settingsItem->setEnabled(true);
    m_settingsMenu->applyTouchEnabled(true);
    for (QelButton* menu : m_panelMenus)
        menu->applyTouchEnabled(true);
    // Five points below where the scene put it: where the lamp hangs after the view.
    placeAt(m_lamp, {694, 900});
    m_medicine->standBack();
    placeAt(m_switchMenu, {652, 897});
    placeAt(m_light, {583, 847});
    if (setting_open == 0)
        placeBoardBack();
}

void CharacterPhase5::PlasterColor_ViewCreate()
{
    m_view->PlasterColor_ViewCreate();
}

void CharacterPhase5::Show_ColorMenu()
{
    m_view->Show_ColorMenu();
}

void CharacterPhase5::Hide_ColorMenu()
{
    m_view->Hide_ColorMenu();
}

void CharacterPhase5::Color_MenuSelected(engine::Object* sender)
{
    m_view->Color_MenuSelected(sender);
}

void CharacterPhase5::Earser_Selected(engine::Object* sender)
{
    m_view->Earser_Selected(sender);
}

void CharacterPhase5::RightTick_Selected(engine::Object* sender)
{
    m_view->RightTick_Selected(sender);
}

void CharacterPhase5::maskedSpriteWithSprite(engine::Sprite* texture, engine::Sprite* mask, float dx, float dy)
{
    m_view->maskedSpriteWithSprite(texture, mask, dx, dy);
}

void CharacterPhase5::Scissor_Selected(engine::Object* sender)
{
    m_scissors->Scissor_Selected(sender);
}
