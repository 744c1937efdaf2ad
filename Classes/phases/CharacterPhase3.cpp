#include "Classes/phases/CharacterPhase3.h"

#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/phases/CharacterPhase4.h"
#include "Classes/phases/phase3/BandaidTool.h"
#include "Classes/phases/phase3/CottonTool.h"
#include "Classes/phases/phase3/DropperTool.h"
#include "Classes/phases/phase3/XrayTool.h"
#include "Classes/treatment/HintCard.h"

namespace
{

TreatmentSetup phaseSetup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase3";
    setup.firstEntry = 9;
    setup.entryCount = 4;
    setup.nextScene = &CharacterPhase4::scene;
    setup.nextSceneName = "CharacterPhase4";
    return setup;
}

std::vector<BagSlot> phaseBag()
{
    return {{"playarea_button_0.png", "dropper_demo.png"},
            {"playarea_button_0.png", "bandage_demo.png"},
            {"playarea_button_0.png", "cotton_demo.png"},
            {"playarea_button_0.png", "x-ray_demo.png"}};
}

} // namespace

engine::Scene* CharacterPhase3::scene()
{
    return createTreatmentScene<CharacterPhase3>();
}

CharacterPhase3::CharacterPhase3() : MedicalBagFrame<engine::Layer>(phaseSetup(), phaseBag()) {}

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

    m_dropper = addTool<DropperTool>(*this, this, *this, dropperHint);
    m_bandaid = addTool<BandaidTool>(*this, this, *this, bandaidHint);
    m_cotton = addTool<CottonTool>(*this, this, *this, cottonHint);
    m_xray = addTool<XrayTool>(*this, this, *this, xrayHint);
    m_dropper->createHoles();
    m_bandaid->createWounds();
    m_cotton->createStains();

    // Bag order is touch order; each tool puts the other three away itself, in its own order.
    for (auto [tool, slot] : {std::pair<TreatmentTool*, int>{m_dropper, DropperTool::kSlot},
                              {m_bandaid, BandaidTool::kSlot},
                              {m_cotton, CottonTool::kSlot},
                              {m_xray, XrayTool::kSlot}})
    {
        ToolRow row;
        row.tool = tool;
        row.slot = slot;
        m_tools.add(row);
    }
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

void CharacterPhase3::droperHide()
{
    m_dropper->droperHide();
}

void CharacterPhase3::baindaidHide()
{
    m_bandaid->baindaidHide();
}

void CharacterPhase3::cottonHide()
{
    m_cotton->cottonHide();
}

void CharacterPhase3::xrayHide()
{
    m_xray->xrayHide();
}

void CharacterPhase3::cancelXrayView()
{
    m_xray->cancelView();
}

void CharacterPhase3::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchBegan();
    // Row by row: a tool starts when its bag picture holds the touch, then is offered the touch
    // (the bulb's tap, the cotton's first move, the x-ray's start x).
    m_tools.startAndOfferTouch();
}

void CharacterPhase3::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    storeTouchX();
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
    m_tools.touchMoved();
}

void CharacterPhase3::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchEnded();
    m_tools.touchEnded();
}

void CharacterPhase3::onExit()
{
    m_tools.sceneExit();
    MedicalBagFrame<engine::Layer>::onExit();
}
