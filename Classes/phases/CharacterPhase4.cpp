/*
 * Runs the scene in which three groups of pests are cleared from the brain and a plaster follows.
 * The groups and the plaster are child tools of the scene; it hands them touches through the tool
 * table, and they know it only as a PestHost, through which the face, the star burst and the
 * completion check can be reached. The tools must exist before the content is created, since the
 * create calls go straight through their pointers. Each touch handler stores the touch point
 * before it calls the lamp and the table, which are passed no point of their own.
 */
#include "Classes/phases/CharacterPhase4.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/phases/CharacterPhase5.h"
#include "Classes/phases/phase4/BlueGerms.h"
#include "Classes/phases/phase4/Plaster.h"
#include "Classes/phases/phase4/SmallGerms.h"
#include "Classes/phases/phase4/Thorns.h"
#include "Classes/shell/GameState.h"
#include "Classes/shell/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/core/Log.h"

namespace
{

// Evaluated while the base frame is being constructed, before this class's members exist, so it is
// a free function that reads none of them.
TreatmentSetup phaseSetup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase4";
    setup.background = engine::Vec2(383, 511);
    setup.settingsZ = 302;
    setup.panelZ = 301;
    setup.nextScaledByAxes = true;
    setup.menuStopsFirst = true;
    setup.nextScene = &CharacterPhase5::scene;
    setup.nextTransition = MoveInFromRight;
    setup.lamp.lightOffset = engine::Vec2(71, 47);
    setup.lamp.limitScaled = true;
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
constexpr float kDustbinRestY = 95;

} // namespace

engine::Scene* CharacterPhase4::scene()
{
    return createTreatmentScene<CharacterPhase4>();
}

CharacterPhase4::CharacterPhase4() : TreatmentFrame<engine::Layer>(phaseSetup()), m_tools(*this) {}

bool CharacterPhase4::init()
{
    return buildFrame();
}

void CharacterPhase4::createSceneArt()
{
    PestHost& pests = *this;
    m_smallGerms = addTool<SmallGerms>(*this, this, pests);
    m_blueGerms = addTool<BlueGerms>(*this, this, pests);
    m_thorns = addTool<Thorns>(*this, this, pests);

    m_dustbin = windowScaledPicture(m_characterLayer, "playarea_dustbin_Part_bottom.png", kDustbinBelow, 200);
    // One second of waiting, then half a second of travel. The x stays at 208 and the resting y is
    // 95 less I5_Heigt, so it would be 95 if I5_Heigt were 0.
    m_dustbin->runAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(1.0f),
        moveToDesign(0.5f, {kDustbinBelow.x, kDustbinRestY - static_cast<float>(I5_Heigt)}), nullptr));

    // The plaster is handed the bin, so it can only be made once the bin exists.
    m_plaster = addTool<Plaster>(*this, this, pests, m_dustbin);
    m_plaster->create();

    // A touch visits the groups in this order; each acts on it independently.
    m_tools.add(ToolRow{m_smallGerms, -1, {}, nullptr, {}});
    // There is no bag here, so the rows carry slot -1, and their empty lists mean that no group
    // puts another away.
    m_tools.add(ToolRow{m_blueGerms, -1, {}, nullptr, {}});
    m_tools.add(ToolRow{m_thorns, -1, {}, nullptr, {}});
    m_tools.add(ToolRow{m_plaster, -1, {}, nullptr, {}});
}

void CharacterPhase4::createContent()
{
    // The blue germs have to be created before BigGermsAnimation is called on them further down.
    SmallGermsCreate();
    BigGermsCreate();
    ThornsCreate();
    BigGermsAnimation();
    CharacterCreate();
    CharacterSelection();
}

void CharacterPhase4::startSceneTimers()
{
    m_thorns->startWiggling();
}

void CharacterPhase4::SmallGermsCreate()
{
    m_smallGerms->create();
}

void CharacterPhase4::BigGermsCreate()
{
    m_blueGerms->create();
}

void CharacterPhase4::BigGermsAnimation()
{
    m_blueGerms->BigGermsAnimation();
}

void CharacterPhase4::ThornsCreate()
{
    m_thorns->create();
}

void CharacterPhase4::PlasterAction()
{
    m_plaster->PlasterAction();
}

void CharacterPhase4::CharacterCreate()
{
    m_brainTop.CharacterCreate(this, m_characterLayer, brainTopSetup());
}

void CharacterPhase4::CharacterSelection()
{
    m_brainTop.CharacterSelection();
}

// Offsets grow with the layout: at a layoutFx of 2 the left brow moves 10 to the right and the
// right brow 10 to the left, and both shrink to 1.6.
void CharacterPhase4::ExpressionStart()
{
    m_brainTop.showBothered(true);
    float fx = layoutFx();
    // The brows draw together and shrink a little; nose and ears pull up.
    m_brainTop.moveFromRest(BrainTopView::LeftEyebrow, {5 * fx, 0}, 0.2f);
    m_brainTop.part(BrainTopView::LeftEyebrow)->runAction(QelScaleTo::applyScale(0.2f, fx * 0.8f));
    m_brainTop.moveFromRest(BrainTopView::RightEyebrow, {-5 * fx, 0}, 0.2f);
    m_brainTop.part(BrainTopView::RightEyebrow)->runAction(QelScaleTo::applyScale(0.2f, fx * 0.8f));
    engine::Vec2 up{0, 10 * layoutFy()};
    for (BrainTopView::Part part : {BrainTopView::Nose, BrainTopView::LeftEar, BrainTopView::RightEar})
        m_brainTop.moveFromRest(part, up, 0.2f);
}

// Undoes ExpressionStart part by part. The brows are put back in place directly and only their
// scale takes 0.2 seconds, while the nose and ears return over 0.2 seconds by a move with a zero
// offset.
void CharacterPhase4::ExpressionStop()
{
    m_brainTop.showBothered(false);
    float s = layoutScale();
    for (BrainTopView::Part brow : {BrainTopView::LeftEyebrow, BrainTopView::RightEyebrow})
    {
        m_brainTop.placeAtRest(brow);
        m_brainTop.part(brow)->runAction(QelScaleTo::applyScale(0.2f, s));
    }
    for (BrainTopView::Part part : {BrainTopView::Nose, BrainTopView::LeftEar, BrainTopView::RightEar})
        m_brainTop.moveFromRest(part, {0, 0}, 0.2f);
}

void CharacterPhase4::starsBurst()
{
    m_stars = m_brainTop.burstStarsAtBrain(this);
}

// Asks all three groups each time, so the order of clearing does not matter. Nothing is remembered
// here: every call made while all three are cleared reaches schedulePlasterAction.
void CharacterPhase4::checkCompletionGate()
{
    if (m_thorns->cleared() && m_blueGerms->cleared() && m_smallGerms->cleared())
        m_plaster->schedulePlasterAction();
}

void CharacterPhase4::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchBegan();
    m_tools.touchBegan();
}

void CharacterPhase4::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    // Stored before the lamp check, so the x is kept up to date even on moves that the lamp cuts
    // short.
    storeTouchX();
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
    m_tools.touchMoved();
}

// ExpressionStop runs on every lift, so it has to work when no ExpressionStart came before it.
void CharacterPhase4::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    engine::log("%f %f", static_cast<double>(touch_point.x), static_cast<double>(touch_point.y));
    lampTouchEnded();
    m_tools.touchEnded();
    // Whatever was touched, the patient looks normal again.
    ExpressionStop();
}
