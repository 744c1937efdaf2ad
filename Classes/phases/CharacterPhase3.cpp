#include "Classes/phases/CharacterPhase3.h"

#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/phases/phase3/BandaidTool.h"
#include "Classes/phases/phase3/CottonTool.h"
#include "Classes/phases/phase3/DropperTool.h"
#include "Classes/phases/phase3/XrayTool.h"
#include "Classes/treatment/HintCard.h"
#include "Classes/treatment/TreatmentLamp.h"

namespace
{

TreatmentSetup phaseSetup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase3";
    setup.firstEntry = 9;
    setup.entryCount = 4;
    setup.bag = {{"playarea_button_0.png", "dropper_demo.png"},
                 {"playarea_button_0.png", "bandage_demo.png"},
                 {"playarea_button_0.png", "cotton_demo.png"},
                 {"playarea_button_0.png", "x-ray_demo.png"}};
    return setup;
}

} // namespace

engine::Scene* CharacterPhase3::scene()
{
    return createTreatmentScene<CharacterPhase3>();
}

CharacterPhase3::CharacterPhase3() : TreatmentFrame<engine::Layer>(phaseSetup()) {}

bool CharacterPhase3::init()
{
    return buildFrame();
}

void CharacterPhase3::createSceneArt()
{
    // The hints wait off the window at the right, in this order; each tool brings its own in.
    QelImage* bandaidHint = hintCard(this, "1_band_aid.png", 10);
    QelImage* xrayHint = hintCard(this, "4_x-ray.png", 10);
    QelImage* dropperHint = hintCard(this, "drop.png", 10);
    QelImage* cottonHint = hintCard(this, "2_cotton.png", 10);

    m_dropper = addTool<DropperTool>(context(), m_faces, dropperHint);
    m_bandaid = addTool<BandaidTool>(context(), m_faces, bandaidHint);
    m_cotton = addTool<CottonTool>(context(), m_faces, cottonHint);
    m_xray = addTool<XrayTool>(context(), m_faces, xrayHint);
    m_dropper->createHoles();
    m_bandaid->createWounds();
    m_cotton->createStains();
    listTools();
}

void CharacterPhase3::listTools()
{
    // Bag order is touch order. Each tool puts every other one away itself, at the moments it
    // chooses; a tool other than the x-ray also calls off the x-ray's view.
    XrayTool* xray = m_xray;
    auto woundTool = [](TreatmentTool* tool, int slot, std::function<void()> alsoPutAway)
    {
        ToolRow row(tool, slot);
        row.toolPutsAway = true;
        row.putsAwayEveryOther = true;
        row.alsoPutAway = std::move(alsoPutAway);
        return row;
    };
    auto cancelXrayView = [xray] { xray->cancelView(); };
    tools().add(woundTool(m_dropper, DropperTool::kSlot, cancelXrayView));
    tools().add(woundTool(m_bandaid, BandaidTool::kSlot, cancelXrayView));
    tools().add(woundTool(m_cotton, CottonTool::kSlot, cancelXrayView));
    tools().add(woundTool(m_xray, XrayTool::kSlot, {}));
}

void CharacterPhase3::createContent()
{
    CharacterCreate();
    CharacterSelection();
    m_dropper->droperCreate();
    m_dropper->droperAction();
    m_xray->xrayCreate();
    m_bandaid->bandaidCreate();
}

void CharacterPhase3::CharacterCreate()
{
    // The whole head breathes here, the nose over the face.
    BrainTopView::Setup setup;
    setup.noseZ = 2;
    m_view.CharacterCreate(this, m_characterLayer, setup);
}

void CharacterPhase3::CharacterSelection()
{
    m_view.CharacterSelection();
    // From the start and for ever: up to the sixth frame, held one frame more, and back.
    m_view.flutterHair({1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1});
}

void CharacterPhase3::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchBeganAt(touches);
    lamp().touchBegan(touch);
    // Row by row: a tool starts when its bag picture holds the touch, then is offered the touch
    // (the bulb's tap, the cotton's first move, the x-ray's start x).
    tools().startAndOfferTouch(touch);
}

void CharacterPhase3::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchMovedTo(touches);
    // Nothing else follows the finger while the lamp is held too far left.
    if (lamp().touchMoved(touch))
        return;
    tools().touchMoved(touch);
}

void CharacterPhase3::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    const ToolTouch& touch = touchEndedAt(touches);
    lamp().touchEnded(touch);
    tools().touchEnded(touch);
}

void CharacterPhase3::onExit()
{
    tools().sceneExit();
    TreatmentFrame<engine::Layer>::onExit();
}
