#include "Classes/treatment/TreatmentFrame.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelNavigation.h"
#include "Classes/kit/QelSound.h"
#include "Classes/kit/SceneRegistry.h"
#include "Classes/kit/XTLayer.h"
#include "Classes/platform/GoogleAnalytics.h"
#include "Classes/platform/demoClass.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/state/ViewZoom.h"
#include "Classes/treatment/Celebration.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/InjuryBoard.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/MedicalBag.h"
#include "Classes/treatment/SettingsPanel.h"
#include "Classes/treatment/ToolParts.h"
#include "Classes/treatment/TreatmentLamp.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

template <typename Base> bool TreatmentFrame<Base>::buildFrame()
{
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    this->addChild(analytics);
    analytics->call_google_analytics(m_setup.screenName);
    demoClass::QelPromotion_ShowHomeScreenPopup(false);

    ScaleMyView_Init();
    this->schedule(engine::scheduleSelector(&TreatmentFrame::ScaleMyView));
    this->setKeypadEnabled(true);
    // The back key leads to the card board at any moment: its pictures wait decoded (memory, not
    // texture memory), so that making it only uploads them.
    QelNavigation::preloadView("InjurySelection");
    if (m_setup.stopsEffects)
        QelSound::stopAllEffects();

    win_size = engine::Director::getInstance().getWinSize();
    addBackground();
    m_characterLayer = QelLayer::layerAdd(nullptr);
    this->addChild(m_characterLayer, 1);
    addParts();
    createSceneArt();

    this->setTouchEnabled(true);
    createContent();
    m_tools->createTools();
    if (m_setup.board)
    {
        m_board = InjuryBoard::add(this);
        m_panel->setBoard(m_board);
        m_context->setBoard(m_board);
    }
    m_panel->enable_SettingButtons();

    this->schedule(engine::scheduleSelector(&TreatmentFrame::character_breathing), m_setup.breathingSeconds);
    if (m_bag)
        m_bag->start();
    startSceneTimers();
    if (checkwinsize == 1)
        this->setPositionY(this->getPosition().y + static_cast<float>(I5_Heigt));
    return true;
}

template <typename Base> void TreatmentFrame<Base>::addBackground()
{
    // This layout has a background picture of its own, put at a fixed point without design
    // conversion or scaling.
    if (checkwinsize == 1)
    {
        I5_Heigt = 44;
        m_background = QelImage::imageAdd("baground-ipad_iphonebg.png");
        m_background->setPosition(160, 240);
        this->addChild(m_background);
        return;
    }
    I5_Heigt = 0;
    m_background = unscaledPicture(this, "baground-ipad.png", m_setup.background, 0);
    scaleToWindow(m_background);
}

template <typename Base> void TreatmentFrame<Base>::addParts()
{
    if (m_setup.bag)
        m_bag = MedicalBag::add(this, m_setup.bagSlotPicture);
    m_panel = SettingsPanel::add(this, m_setup);
    m_celebration = engine::autoreleased(new Celebration(m_panel->settingsButton(), [this] { happiestFace(); }));
    this->addChild(m_celebration);
    m_panel->setCelebration(m_celebration);
    m_lamp = TreatmentLamp::add(this, m_setup.lamp);
    m_context = std::make_unique<ToolContext>(this, m_characterLayer, m_panel, m_bag);
    m_context->setCelebration(m_celebration, m_setup.firstEntry, m_setup.entryCount);
    const ToolContext& context = *m_context;
    // Only a picture the child can see starts its tool: in the closed bag they wait hidden, all
    // in one place under the bag button.
    m_tools = std::make_unique<ToolTable>(
        [&context](int slot, engine::Vec2 point)
        {
            QelImage* picture = context.bagToolPicture(slot);
            return picture && picture->isVisible() && picture->boundingBox().containsPoint(point);
        },
        [bag = m_bag](const char* picture) { return bag ? bag->addSlot(picture) : -1; });
}

template <typename Base> void TreatmentFrame<Base>::happiestFace()
{
    if (LivePatient* live = m_context->livePatient())
        live->happyExpression();
}

template <typename Base> void TreatmentFrame<Base>::ScaleMyView_Init()
{
    applyViewZoomAtOnce(this);
}

template <typename Base> void TreatmentFrame<Base>::ScaleMyView(float)
{
    animatePendingViewZoom(this);
}

template <typename Base> void TreatmentFrame<Base>::character_breathing(float)
{
    // Rest is (0, 0): the patient rises by three points and sinks back. It stands on eighths of a
    // point on the way: the picture of most of the window then changes 24 times a second by an
    // eighth of a pixel, which no eye tells from moving every frame by a twentieth of one, and the
    // idle scene redraws the patient less than half as often.
    engine::MoveTo* rise = moveToDesign(1.0f, {0, 3});
    engine::MoveTo* sink = moveToDesign(1.0f, {0, 0});
    rise->setStep(1.0f / 8);
    sink->setStep(1.0f / 8);
    m_characterLayer->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(1.8f), rise, sink, nullptr));
}

template <typename Base> void TreatmentFrame<Base>::button_Hide(bool hide)
{
    m_panel->button_Hide(hide);
    if (m_bag)
        m_bag->hideOpenBag(hide);
}

template <typename Base> void TreatmentFrame<Base>::backKeyPressed()
{
    QelNavigation::presentWhenReady(
        "InjurySelection",
        [] { engine::Director::getInstance().replaceScene(SceneRegistry::make("InjurySelection")); });
}

template <typename Base>
engine::Vec2 TreatmentFrame<Base>::frameTouchPoint(const std::vector<engine::Touch*>& touches) const
{
    if (touches.empty())
        return m_touch.point;
    // In the layer's own space, where the tools and targets stand: under a view zoom the layer is
    // drawn squeezed towards the top, and under the tall layout it is moved up; both are undone here.
    engine::Vec2 world = engine::Director::getInstance().convertToGL(touches.front()->getLocationInView());
    return this->convertToNodeSpace(world);
}

template <typename Base> void TreatmentFrame<Base>::storeTouch(const std::vector<engine::Touch*>& touches)
{
    m_touch.point = frameTouchPoint(touches);
    m_touch.located = !touches.empty();
    if (m_touch.located)
    {
        m_touch.location = touches.front()->getLocation();
        m_touch.previousLocation = touches.front()->getPreviousLocation();
    }
}

template <typename Base> const ToolTouch& TreatmentFrame<Base>::touchBeganAt(const std::vector<engine::Touch*>& touches)
{
    storeTouch(touches);
    return m_touch;
}

template <typename Base> const ToolTouch& TreatmentFrame<Base>::touchMovedTo(const std::vector<engine::Touch*>& touches)
{
    storeTouch(touches);
    m_touch.x = truncatedTouchX(m_touch.point.x);
    return m_touch;
}

template <typename Base> const ToolTouch& TreatmentFrame<Base>::touchEndedAt(const std::vector<engine::Touch*>& touches)
{
    storeTouch(touches);
    return m_touch;
}

// The two layers the treatment scenes derive from.
template class TreatmentFrame<engine::Layer>;
// The method bodies stand in this source file, so a scene on another base layer needs its own line
// here or it will not link.
template class TreatmentFrame<XTLayer>;
