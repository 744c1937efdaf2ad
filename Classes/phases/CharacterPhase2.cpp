#include "Classes/phases/CharacterPhase2.h"

#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelSound.h"
#include "Classes/phases/phase2/DryerTool.h"
#include "Classes/phases/phase2/InjectionTool.h"
#include "Classes/phases/phase2/VacuumTool.h"
#include "Classes/phases/phase2/WaterSprayTool.h"
#include "Classes/treatment/TreatmentLamp.h"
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
    // The bag from the top down: each tool over an empty slot that shows while the tool is out.
    const char* slot = "playarea_button_0.png";
    setup.bag = {
        {slot, "injection_demo.png"}, {slot, "sower_demo.png"}, {slot, "drayer_demo.png"}, {slot, "vaccume_demo.png"}};
    return setup;
}

} // namespace

engine::Scene* CharacterPhase2::scene()
{
    return createTreatmentScene<CharacterPhase2>();
}

CharacterPhase2::CharacterPhase2() : TreatmentFrame<engine::Layer>(phaseSetup()) {}

bool CharacterPhase2::init()
{
    return buildFrame();
}

void CharacterPhase2::createSceneArt()
{
    engine::log("%f, %f", static_cast<double>(win_size.width), static_cast<double>(win_size.height));
    m_injection = addTool<InjectionTool>(context(), m_cleaning, m_faces);
    m_spray = addTool<WaterSprayTool>(context(), m_cleaning, m_faces);
    m_dryer = addTool<DryerTool>(context(), m_cleaning, m_faces);
    m_vacuum = addTool<VacuumTool>(context(), m_cleaning, m_faces);
    listTools();

    m_cleaning.createWaterPatches(m_characterLayer);
    for (HintedTool* tool : std::initializer_list<HintedTool*>{m_injection, m_spray, m_dryer, m_vacuum})
        tool->createHint();
    m_injection->createOnce();
}

void CharacterPhase2::listTools()
{
    // Each tool puts away the others it would clash with; the spray and the dryer leave each other
    // be, since the dryer works on what the spray left.
    tools().add({m_injection, 0, {m_spray, m_dryer, m_vacuum}, "button sound.mp3", nullptr});
    tools().add({m_spray, 1, {m_injection, m_vacuum}, "button sound.mp3", nullptr});
    // The dryer plays its own sounds: its hum starts before the button sound.
    tools().add({m_dryer, 2, {m_injection, m_vacuum}, nullptr, nullptr});
    tools().add({m_vacuum, 3, {m_injection, m_spray, m_dryer}, "button sound.mp3", nullptr});
}

void CharacterPhase2::createContent()
{
    m_spray->createOnce();
    m_vacuum->createOnce();
    m_dryer->createOnce();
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
    const ToolTouch& touch = touchBeganAt(touches);
    lamp().touchBegan(touch);
    // The injection first, then its plunger, then the spray, the dryer and the vacuum.
    tools().startAndOfferTouch(touch);
}

void CharacterPhase2::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchMovedTo(touches);
    // Nothing else follows the finger while the lamp is held too far left.
    if (lamp().touchMoved(touch))
        return;
    tools().touchMoved(touch);
}

void CharacterPhase2::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchEndedAt(touches);
    lamp().touchEnded(touch);
    tools().touchEnded(touch);
    // Whatever was touched, the finger lifting calms the face.
    m_faces.resetAtTouchEnd();
}

void CharacterPhase2::onExit()
{
    // Sounds outlive scenes: a tool's loop left running would go on in the next one.
    tools().sceneExit();
    TreatmentFrame<engine::Layer>::onExit();
}
