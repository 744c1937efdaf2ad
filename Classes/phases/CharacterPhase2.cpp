#include "Classes/phases/CharacterPhase2.h"

#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/CharacterPhase3.h"
#include "Classes/phases/phase2/DryerTool.h"
#include "Classes/phases/phase2/InjectionTool.h"
#include "Classes/phases/phase2/VacuumTool.h"
#include "Classes/phases/phase2/WaterSprayTool.h"
#include "engine/core/Log.h"

#include <initializer_list>

namespace
{

TreatmentSetup phaseSetup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase2";
    setup.firstEntry = 5;
    setup.entryCount = 4;
    setup.nextScene = &CharacterPhase3::scene;
    setup.nextSceneName = "CharacterPhase3";
    return setup;
}

/// The bag from the top down: each tool over an empty slot that shows while the tool is out.
std::vector<BagSlot> bagSlots()
{
    const char* slot = "playarea_button_0.png";
    return {
        {slot, "injection_demo.png"}, {slot, "sower_demo.png"}, {slot, "drayer_demo.png"}, {slot, "vaccume_demo.png"}};
}

} // namespace

engine::Scene* CharacterPhase2::scene()
{
    return createTreatmentScene<CharacterPhase2>();
}

CharacterPhase2::CharacterPhase2() : MedicalBagFrame<engine::Layer>(phaseSetup(), bagSlots()) {}

bool CharacterPhase2::init()
{
    return buildFrame();
}

void CharacterPhase2::createBag()
{
    engine::log("%f, %f", static_cast<double>(win_size.width), static_cast<double>(win_size.height));
    MedicalBagFrame<engine::Layer>::createBag();
}

void CharacterPhase2::createSceneArt()
{
    m_injection = addTool<InjectionTool>(*this, this, m_cleaning, m_faces);
    m_spray = addTool<WaterSprayTool>(*this, this, m_cleaning, m_faces);
    m_dryer = addTool<DryerTool>(*this, this, m_cleaning, m_faces);
    m_vacuum = addTool<VacuumTool>(*this, this, m_cleaning, m_faces);
    listTools();

    m_cleaning.createWaterPatches(m_characterLayer);
    for (HintedTool* tool : std::initializer_list<HintedTool*>{m_injection, m_spray, m_dryer, m_vacuum})
        tool->createHint();
    m_injection->create();
}

void CharacterPhase2::listTools()
{
    // Each tool puts away the others it would clash with; the spray and the dryer leave each other
    // be, since the dryer works on what the spray left.
    m_tools.add({m_injection, 0, {m_spray, m_dryer, m_vacuum}, "button sound.mp3", nullptr});
    m_tools.add({m_spray, 1, {m_injection, m_vacuum}, "button sound.mp3", nullptr});
    // The dryer plays its own sounds: its hum starts before the button sound.
    m_tools.add({m_dryer, 2, {m_injection, m_vacuum}, nullptr, nullptr});
    m_tools.add({m_vacuum, 3, {m_injection, m_spray, m_dryer}, "button sound.mp3", nullptr});
}

void CharacterPhase2::createContent()
{
    SprayCreate();
    vaccumeCreate();
    dryerCreate();
    CharacterCreate();
    CharacterSelection();
}

void CharacterPhase2::CharacterCreate()
{
    BrainTopView::Setup setup;
    // Only the eyebrows and ears breathe with the character layer, under what the tools clean.
    setup.headOnSceneLayer = true;
    m_view.CharacterCreate(this, m_characterLayer, setup);
}

void CharacterPhase2::CharacterSelection()
{
    m_view.CharacterSelection();
}

void CharacterPhase2::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchBegan();
    // The injection first, then its plunger, then the spray, the dryer and the vacuum.
    m_tools.startAndOfferTouch();
}

void CharacterPhase2::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    storeTouchX();
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
    m_tools.touchMoved();
}

void CharacterPhase2::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchEnded();
    m_tools.touchEnded();
    // Whatever was touched, the finger lifting calms the face.
    m_faces.resetAtTouchEnd();
}

void CharacterPhase2::onExit()
{
    // Sounds outlive scenes: a tool's loop left running would go on in the next one.
    m_tools.sceneExit();
    MedicalBagFrame<engine::Layer>::onExit();
}

void CharacterPhase2::ExpressionStart()
{
    m_faces.ExpressionStart();
}

void CharacterPhase2::ExpressionStop()
{
    m_faces.ExpressionStop();
}

void CharacterPhase2::injectionAction()
{
    m_injection->injectionAction();
}

void CharacterPhase2::injectionHide()
{
    m_injection->injectionHide();
}

void CharacterPhase2::injectionMenuHide()
{
    m_injection->injectionMenuHide(0);
}

void CharacterPhase2::SprayCreate()
{
    m_spray->SprayCreate();
}

void CharacterPhase2::sprayAction()
{
    m_spray->sprayAction();
}

void CharacterPhase2::sprayHide()
{
    m_spray->sprayHide();
}

void CharacterPhase2::dryerCreate()
{
    m_dryer->dryerCreate();
}

void CharacterPhase2::dryerAction()
{
    m_dryer->dryerAction();
}

void CharacterPhase2::dryerHide()
{
    m_dryer->dryerHide();
}

void CharacterPhase2::dryerMenuHide()
{
    m_dryer->dryerMenuHide(0);
}

void CharacterPhase2::vaccumeCreate()
{
    m_vacuum->vaccumeCreate();
}

void CharacterPhase2::vaccumeAction()
{
    m_vacuum->vaccumeAction();
}

void CharacterPhase2::vaccumeHide()
{
    m_vacuum->vaccumeHide();
}

void CharacterPhase2::vaccumeMenuHide()
{
    m_vacuum->vaccumeMenuHide(0);
}
