#include "Classes/treatment/TreatmentFrame.h"

#include "Classes/front/HelloWorld.h"
#include "Classes/front/InjurySelection.h"
#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelNavigation.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/QelSound.h"
#include "Classes/kit/XTLayer.h"
#include "Classes/platform/GoogleAnalytics.h"
#include "Classes/platform/demoClass.h"
#include "Classes/shell/GameState.h"
#include "Classes/shell/Layout.h"
#include "Classes/shell/ViewZoom.h"
#include "Classes/treatment/Celebration.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/LightGlobalView.h"
#include "Classes/treatment/LivePatient.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/textures/TextureCache.h"

#include <iterator>

namespace
{

const engine::Vec2 kSettingsAt{660, 787};
/// Where the panel buttons wait while the panel is closed (far above the window).
const engine::Vec2 kPanelParked{660, 2000};
const engine::Vec2 kPanelAfterClose{-660, 2000};
/// Open panel: home, menu, sound, next, share from the top down.
const float kPanelY[5] = {650, 513, 376, 239, 102};
/// The panel's buttons react again this long after it opened, once their entry has settled.
constexpr float kPanelSettleSeconds = 1.8f;
/// A lamp dragged left of this x would cover the bag and the patient; such moves are ignored.
constexpr float kLampLeftLimit = 270;

const char* const kButtonSound = "button sound.mp3";

engine::FiniteTimeAction* openStep(int k)
{
    auto* rise = QelEaseBackOut::applyAction(moveToDesign(0.5f, {kSettingsAt.x, kPanelY[k - 1]}));
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(0.1f * k), moveToDesign(0, kSettingsAt),
                                      QelShow::create(), rise, nullptr);
}

engine::FiniteTimeAction* closeStep(int k)
{
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(0.1f * k), moveToDesign(0.5f, kSettingsAt),
                                      QelHide::create(), moveToDesign(0, kPanelAfterClose), nullptr);
}

} // namespace

template <typename Base> bool TreatmentFrame<Base>::buildFrame()
{
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    this->addChild(analytics);
    analytics->call_google_analytics(m_setup.screenName);
    demoClass::QelPromotion_ShowHomeScreenPopup(false);

    ScaleMyView_Init();
    this->schedule(engine::scheduleSelector(&TreatmentFrame::ScaleMyView));
    this->setKeypadEnabled(true);
    if (m_setup.stopsEffects)
        QelSound::stopAllEffects();

    win_size = engine::Director::getInstance().getWinSize();
    light_on = 0;
    setting_open = 0;
    addBackground();
    m_characterLayer = QelLayer::layerAdd(nullptr);
    this->addChild(m_characterLayer, 1);
    createBag();
    addSettings();
    addPanel();
    m_celebration = engine::autoreleased(new Celebration(m_settingsItem, [this] { happiestFace(); }));
    this->addChild(m_celebration);
    addLamp();
    createSceneArt();

    this->setTouchEnabled(true);
    createContent();
    createBoard();
    enable_SettingButtons();

    this->schedule(engine::scheduleSelector(&TreatmentFrame::character_breathing), m_setup.breathingSeconds);
    startBag();
    startSceneTimers();
    if (checkwinsize == 1)
        this->setPositionY(this->getPosition().y + static_cast<float>(I5_Heigt));
    return true;
}

template <typename Base> void TreatmentFrame<Base>::addBackground()
{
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

template <typename Base> void TreatmentFrame<Base>::addSettings()
{
    m_settingsItem = QelButtonImage::imageAdd("settings.png", "settings.png", this,
                                              engine::menuSelector(&TreatmentFrame::press_setting));
    m_settingsMenu = frameMenu(this, m_settingsItem, kSettingsAt, m_setup.settingsZ);
    m_settingsItem->setScale(layoutScale() * 0.8f);
}

template <typename Base>
void TreatmentFrame<Base>::addPanelButton(int index, const char* picture, engine::MenuSelector handler)
{
    m_panelItems[index] = QelButtonImage::imageAdd(picture, picture, this, handler);
    m_panelItems[index]->setScale(layoutScale() * 0.8f);
    int z = index == 0 ? m_setup.homeZ : m_setup.panelZ;
    m_panelMenus[index] = frameMenu(this, m_panelItems[index], kPanelParked, z);
}

template <typename Base> void TreatmentFrame<Base>::addPanel()
{
    addPanelButton(0, "home.png", engine::menuSelector(&TreatmentFrame::press_homemenu));
    addPanelButton(1, "menu.png", engine::menuSelector(&TreatmentFrame::press_menu));
    addPanelButton(2, "sound-on.png", engine::menuSelector(&TreatmentFrame::press_soundmenu));
    m_panelItems[2]->changeNormalImage(sound_flag == 1 ? "sound-on.png" : "sound-off.png");
    addPanelButton(3, "next.png", engine::menuSelector(&TreatmentFrame::press_nextmenu));
    if (m_setup.nextScaledByAxes)
        m_panelItems[3]->setScale(layoutFx() * 0.8f, layoutFy() * 0.8f);
    if (!m_setup.nextShown)
    {
        m_panelItems[3]->setVisible(false);
        m_panelItems[3]->setEnabled(false);
    }
    // Sharing is not offered to children: the fifth slot of the panel stays empty.
    addPanelButton(4, "share.png", nullptr);
    m_panelItems[4]->setVisible(false);
    m_panelItems[4]->setEnabled(false);
}

template <typename Base> void TreatmentFrame<Base>::addLamp()
{
    const LampSetup& lamp = m_setup.lamp;
    m_lamp = unscaledPicture(this, "playarea_light_btn.png", lamp.lamp, lamp.lampZ);
    scaleToWindow(m_lamp);
    m_lamp->setAnchorPoint(engine::Vec2(0.2f, 0.2f));

    m_switchItem = QelButtonImage::imageAdd("playarea_light_btn_Off.png", "playarea_light_btn_Off.png", this,
                                            engine::menuSelector(&TreatmentFrame::lightOnOff));
    m_switchItem->setScale(layoutScale());
    // The switch's picture is a finger-sized box with the button at its top right, reaching out
    // away from the lamp: its anchor is the button's centre, where the switch stands.
    m_switchItem->setAnchorPoint(engine::Vec2(0.62f, 0.62f));
    m_switchMenu = frameMenu(this, m_switchItem, lamp.lightSwitch, lamp.switchZ);

    m_light = frameParticle(this, "Light_Particals.plist", lamp.light, lamp.lightZ);
    m_light->setVisible(false);
    m_light->setTexture(engine::TextureCache::getInstance().addImage("02.png"));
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
    // Rest is (0, 0): the patient rises by three points and sinks back.
    m_characterLayer->runAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(1.8f), moveToDesign(1.0f, {0, 3}), moveToDesign(1.0f, {0, 0}), nullptr));
}

template <typename Base> void TreatmentFrame<Base>::pressAnimation(QelButtonImage* item)
{
    QelSound::playEffect(kButtonSound);
    float s = layoutScale();
    item->runAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.2f, s * 0.7f), QelScaleTo::applyScale(0.2f, s * 0.8f),
        QelScaleTo::applyScale(0.2f, s * 0.7f), QelScaleTo::applyScale(0.2f, s * 0.8f), nullptr));
}

template <typename Base> void TreatmentFrame<Base>::press_setting(engine::Object*)
{
    m_settingsMenu->stopAllActions();
    pressAnimation(m_settingsItem); // with the button sound
    for (QelButton* menu : m_panelMenus)
        menu->stopAllActions();
    if (setting_open == 0)
    {
        // After a celebration the button that leads on takes over the settings button's nudge.
        m_celebration->panelOpening(m_setup.nextShown ? m_panelItems[3] : m_panelItems[0]);
        openPanel();
        auto enable = engine::scheduleSelector<TreatmentFrame>(&TreatmentFrame::enable_SettingButtons);
        this->unschedule(enable);
        this->scheduleOnce(enable, kPanelSettleSeconds);
        moveBoardAway();
        setting_open = 1;
        // Its buttons lead out of the scene once the panel has settled: meanwhile the pictures
        // of where they lead are decoded, the next phase's first.
        if (m_setup.nextSceneName)
            QelNavigation::preloadView(m_setup.nextSceneName);
        QelNavigation::preloadView("InjurySelection");
        QelNavigation::preloadView("HelloWorld");
        return;
    }
    closePanel();
    bringBoardBack();
    setting_open = 0;
}

template <typename Base> void TreatmentFrame<Base>::openPanel()
{
    for (int k = 1; k <= 5; ++k)
        m_panelMenus[k - 1]->runAction(openStep(k));
}

template <typename Base> void TreatmentFrame<Base>::closePanel()
{
    for (int k = 1; k <= 5; ++k)
    {
        m_panelItems[k - 1]->setEnabled(false);
        m_panelMenus[k - 1]->runAction(closeStep(k));
    }
}

template <typename Base> void TreatmentFrame<Base>::enable_SettingButtons()
{
    for (QelButtonImage* item : m_panelItems)
        item->setEnabled(true);
}

template <typename Base> void TreatmentFrame<Base>::enable_SettingButtons(float)
{
    enable_SettingButtons();
}

template <typename Base> void TreatmentFrame<Base>::menuHidden(bool hide)
{
    m_settingsMenu->applyHidden(hide);
    for (QelButton* menu : m_panelMenus)
        menu->applyHidden(hide);
    if (setting_open == 1)
    {
        closePanel();
        setting_open = 0;
    }
}

template <typename Base> void TreatmentFrame<Base>::button_Hide(bool hide)
{
    m_settingsMenu->applyHidden(hide);
    for (QelButton* menu : m_panelMenus)
        menu->applyHidden(hide);
}

template <typename Base> void TreatmentFrame<Base>::press_homemenu(engine::Object*)
{
    if (m_setup.homeAnimates)
    {
        m_panelMenus[0]->stopAllActions();
        pressAnimation(m_panelItems[0]);
    }
    else
        QelSound::playEffect(kButtonSound);
    QelNavigation::presentWhenReady("HelloWorld",
                                    [] { QelNavigation::presentView(HelloWorld::scene(), PageCurl, 1.0f); });
}

template <typename Base> void TreatmentFrame<Base>::press_menu(engine::Object*)
{
    if (m_setup.menuStopsFirst)
        m_panelMenus[1]->stopAllActions();
    pressAnimation(m_panelItems[1]);
    QelNavigation::presentWhenReady("InjurySelection",
                                    [] { QelNavigation::presentView(InjurySelection::scene(), PageCurl, 0.5f); });
}

template <typename Base> void TreatmentFrame<Base>::press_nextmenu(engine::Object*)
{
    pressAnimation(m_panelItems[3]);
    if (!m_setup.nextScene)
        return;
    engine::Scene* (*make)() = m_setup.nextScene;
    int transition = m_setup.nextTransition;
    QelNavigation::presentWhenReady(m_setup.nextSceneName,
                                    [make, transition] { QelNavigation::presentView(make(), transition, 1.0f); });
}

template <typename Base> void TreatmentFrame<Base>::press_soundmenu(engine::Object*)
{
    // One switch for the whole game; muting goes through the volumes so that nothing restarts.
    pressAnimation(m_panelItems[2]);
    if (sound_flag == 1)
    {
        sound_flag = 0;
        QelSound::applyMusicVolume(0);
        QelSound::applyEffectsVolume(0);
        m_panelItems[2]->changeNormalImage("sound-off_main.png");
        return;
    }
    sound_flag = 1;
    QelSound::applyMusicVolume(1.0f);
    QelSound::applyEffectsVolume(1.0f);
    m_panelItems[2]->changeNormalImage("sound-on_main.png");
}

template <typename Base> void TreatmentFrame<Base>::backKeyPressed()
{
    QelNavigation::presentWhenReady("InjurySelection",
                                    [] { engine::Director::getInstance().replaceScene(InjurySelection::scene()); });
}

template <typename Base>
engine::Vec2 TreatmentFrame<Base>::frameTouchPoint(const std::vector<engine::Touch*>& touches) const
{
    if (touches.empty())
        return touch_point;
    // In the layer's own space, where the tools and targets stand: under a view zoom the layer is
    // drawn squeezed towards the top, and under the tall layout it is moved up; both are undone here.
    engine::Vec2 world = engine::Director::getInstance().convertToGL(touches.front()->getLocationInView());
    return this->convertToNodeSpace(world);
}

template <typename Base> void TreatmentFrame<Base>::storeTouchX()
{
    touch_x = truncatedTouchX(touch_point.x);
}

template <typename Base> engine::Node* TreatmentFrame<Base>::patientLayer()
{
    return m_characterLayer;
}

template <typename Base> void TreatmentFrame<Base>::completeTreatment(int boardIndex, float)
{
    if (boardIndex < 0 || boardIndex >= static_cast<int>(std::size(Injury_Complete)) || Injury_Complete[boardIndex])
        return;
    Injury_Complete[boardIndex] = true;
    // Only the tick that completes the scene celebrates: a treatment done again ticks nothing new.
    bool owned = boardIndex >= m_setup.firstEntry && boardIndex < m_setup.firstEntry + m_setup.entryCount;
    if (!owned)
        return;
    for (int k = m_setup.firstEntry; k < m_setup.firstEntry + m_setup.entryCount; ++k)
        if (!Injury_Complete[k])
            return;
    celebrateSceneDone();
}

template <typename Base> void TreatmentFrame<Base>::celebrateSceneDone()
{
    m_celebration->celebrate();
}

template <typename Base> void TreatmentFrame<Base>::happiestFace()
{
    if (LivePatient* live = livePatient())
        live->happyExpression();
}

template <typename Base> void TreatmentFrame<Base>::lightOnOff(engine::Object*)
{
    QelSound::playEffect(kButtonSound);
    const char* picture = light_on ? "playarea_light_btn_Off.png" : "playarea_light_btn_On.png";
    m_switchItem->changeNormalImage(picture);
    m_switchItem->changeSelectedImage(picture);
    light_on = light_on ? 0 : 1;
    m_light->setVisible(light_on == 1);
}

template <typename Base> void TreatmentFrame<Base>::lampTouchBegan()
{
    if (lamp_dragging != 0 || !m_lamp->boundingBox().containsPoint(touch_point))
        return;
    QelSound::playEffect(kButtonSound);
    LightSelectionCheck = false;
    lamp_dragging = 1;
    lamp_moved = 0;
}

template <typename Base> bool TreatmentFrame<Base>::lampTouchMoved()
{
    if (lamp_dragging != 1)
        return false;
    const LampSetup& lamp = m_setup.lamp;
    float limit = lamp.limitScaled ? kLampLeftLimit * layoutFx() : kLampLeftLimit;
    if (touch_point.x < limit)
        return true;
    lamp_moved = 1;
    float s = layoutScale();
    m_lamp->setPosition(touch_point);
    m_switchMenu->setPosition(touch_point - lamp.switchOffset * s);
    m_light->setPosition(touch_point - lamp.lightOffset * s);
    return false;
}

template <typename Base> void TreatmentFrame<Base>::lampTouchEnded()
{
    if (lamp_dragging != 1)
        return;
    if (lamp_moved == 0)
    {
        this->addChild(LightGlobalView::create(), 700);
        this->schedule(engine::scheduleSelector(&TreatmentFrame::Light_Texture_Change));
    }
    moveLampBack();
    lamp_dragging = 0;
}

template <typename Base> void TreatmentFrame<Base>::moveLampBack()
{
    const LampSetup& lamp = m_setup.lamp;
    m_lamp->runAction(moveToDesign(0.5f, lamp.lamp));
    m_light->runAction(moveToDesign(0.5f, lamp.lightReturn));
    m_switchMenu->runAction(moveToDesign(0.5f, lamp.lightSwitch));
}

template <typename Base> void TreatmentFrame<Base>::Light_Texture_Change(float)
{
    // The overlay reports its choice only once it has shrunk away.
    if (!LightSelectionCheck)
        return;
    std::string picture = "0" + std::to_string(Light_Color_Tag) + ".png";
    m_light->setTexture(engine::TextureCache::getInstance().addImage(picture));
    this->unschedule(engine::scheduleSelector(&TreatmentFrame::Light_Texture_Change));
}

// The two layers the treatment scenes derive from.
template class TreatmentFrame<engine::Layer>;
template class TreatmentFrame<XTLayer>;
