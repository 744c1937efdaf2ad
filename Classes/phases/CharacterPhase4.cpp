/*
 * Sets up a scene in which three groups of pests are cleared and a plaster then follows.
 * createSceneArt makes the tools and the bin, createContent then has the groups build their pests
 * and lays out the head, and startSceneTimers sets the thorns moving. The first step has to run
 * before the other two, which use the tool pointers unchecked. The three groups share one burst of
 * stars and one gate, whose condition asks each group whether it is cleared and whose action
 * schedules the plaster. Touches reach the lamp first and then the tool table.
 */
#include "Classes/phases/CharacterPhase4.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/phases/phase4/BlueGerms.h"
#include "Classes/phases/phase4/Plaster.h"
#include "Classes/phases/phase4/SmallGerms.h"
#include "Classes/phases/phase4/Thorns.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolParts.h"
#include "Classes/treatment/TreatmentLamp.h"
#include "engine/core/Log.h"

namespace
{

TreatmentSetup phaseSetup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase4";
    setup.background = engine::Vec2(383, 511);
    setup.settingsZ = 302;
    setup.panelZ = 301;
    setup.nextScaledByAxes = true;
    setup.menuStopsFirst = true;
    setup.lamp.lightOffset = engine::Vec2(71, 47);
    setup.lamp.limitScaled = true;
    setup.board = false;
    return setup;
}

BrainTopView::Setup brainTopSetup()
{
    BrainTopView::Setup setup;
    setup.noseZ = 2;
    setup.fourthBrainZ = 4;
    return setup;
}

/// The bin waits below the window and rises a second after the scene is built.
const engine::Vec2 kDustbinBelow{208, -500};
// Height before the I5_Heigt shift is subtracted: with a shift of 0 the bin climbs 595 points,
// from -500 to 95.
constexpr float kDustbinRestY = 95;

} // namespace

engine::Scene* CharacterPhase4::scene()
{
    return createTreatmentScene<CharacterPhase4>();
}

CharacterPhase4::CharacterPhase4() : TreatmentFrame<engine::Layer>(phaseSetup()) {}

bool CharacterPhase4::init()
{
    return buildFrame();
}

void CharacterPhase4::createSceneArt()
{
    m_smallGerms = addTool<SmallGerms>(context(), m_stars, m_gate);
    m_blueGerms = addTool<BlueGerms>(context(), m_faces, m_stars, m_gate);
    m_thorns = addTool<Thorns>(context(), m_faces, m_stars, m_gate);

    m_dustbin = windowScaledPicture(m_characterLayer, "playarea_dustbin_Part_bottom.png", kDustbinBelow, 200);
    // One second of waiting, then a half-second rise. The x stays at 208, so the bin moves
    // straight up; the closing nullptr ends the action list and must stay last.
    m_dustbin->runAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(1.0f),
        moveToDesign(0.5f, {kDustbinBelow.x, kDustbinRestY - static_cast<float>(I5_Heigt)}), nullptr));

    // The plaster is handed the bin's pointer, which is null until the picture above has been
    // made, so this cannot move ahead of it.
    m_plaster = addTool<Plaster>(context(), m_stars, m_dustbin);
    m_plaster->createOnce();
    listTools();
}

// The setup fills no bag, so every row has slot -1, puts no other tool away and has no pick sound
// or hook. That is why touchesBegan only offers the touch and has no start step.
void CharacterPhase4::listTools()
{
    // A touch visits the groups in this order; each acts on it independently.
    tools().add(ToolRow{m_smallGerms, -1, {}, nullptr, {}});
    tools().add(ToolRow{m_blueGerms, -1, {}, nullptr, {}});
    tools().add(ToolRow{m_thorns, -1, {}, nullptr, {}});
    tools().add(ToolRow{m_plaster, -1, {}, nullptr, {}});
    // When all three groups are gone, the plaster comes.
    m_gate.set([this] { return m_thorns->cleared() && m_blueGerms->cleared() && m_smallGerms->cleared(); },
               [this] { m_plaster->schedulePlasterAction(); });
}

void CharacterPhase4::createContent()
{
    m_smallGerms->createOnce();
    m_blueGerms->createOnce();
    m_thorns->createOnce();
    m_blueGerms->BigGermsAnimation();
    CharacterCreate();
    CharacterSelection();
}

void CharacterPhase4::startSceneTimers()
{
    m_thorns->startWiggling();
}

void CharacterPhase4::CharacterCreate()
{
    m_brainTop.CharacterCreate(this, m_characterLayer, brainTopSetup());
}

void CharacterPhase4::CharacterSelection()
{
    m_brainTop.CharacterSelection();
}

void CharacterPhase4::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchBeganAt(touches);
    lamp().touchBegan(touch);
    tools().touchBegan(touch);
}

void CharacterPhase4::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchMovedTo(touches);
    // Nothing else follows the finger while the lamp is held too far left.
    if (lamp().touchMoved(touch))
        return;
    tools().touchMoved(touch);
}

// Unlike a move, which the lamp can keep to itself, the lift goes to both the lamp and the tools,
// so a drag the lamp interrupted still gets its end.
void CharacterPhase4::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchEndedAt(touches);
    engine::log("%f %f", static_cast<double>(touch.point.x), static_cast<double>(touch.point.y));
    lamp().touchEnded(touch);
    tools().touchEnded(touch);
    // Whatever was touched, the patient looks normal again.
    m_faces.ExpressionStop();
}
