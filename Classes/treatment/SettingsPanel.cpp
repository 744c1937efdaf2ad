/*
 * Puts a settings button and five panel buttons on a scene's layer and slides the panel in and
 * out. press_setting switches between the two states kept in setting_open: opening starts
 * staggered moves and a timer that makes the buttons react, closing disables the buttons and sends
 * them off the window. The handlers that leave the scene go through QelNavigation, with the next
 * scene looked up in SceneRegistry. Slides and hiding act on the button menus, while scale,
 * picture and enabled state belong to the items inside them.
 */
#include "Classes/treatment/SettingsPanel.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelNavigation.h"
#include "Classes/kit/QelSound.h"
#include "Classes/kit/SceneRegistry.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/Celebration.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/InjuryBoard.h"

namespace
{

// The settings button sits here, and the panel buttons come out of this point and slide back into
// it.
const engine::Vec2 kSettingsAt{660, 787};
/// Where the panel buttons wait while the panel is closed (far above the window).
const engine::Vec2 kPanelParked{660, 2000};
// openStep begins with a jump to the settings button, so the place where a closed button waits
// does not affect the next opening.
const engine::Vec2 kPanelAfterClose{-660, 2000};
/// Open panel: home, menu, sound, next, share from the top down.
const float kPanelY[5] = {650, 513, 376, 239, 102};
/// The panel's buttons react again this long after it opened, once their entry has settled.
constexpr float kPanelSettleSeconds = 1.8f;

const char* const kButtonSound = "button sound.mp3";

// k runs from 1 to 5 and delays its button by 0.1 s a step: button 5 starts at 0.5 s, slides for
// 0.5 s and is in its slot at 1 s, before kPanelSettleSeconds is over.
engine::FiniteTimeAction* openStep(int k)
{
    auto* rise = QelEaseBackOut::applyAction(moveToDesign(0.5f, {kSettingsAt.x, kPanelY[k - 1]}));
    // The zero-length move comes before the show, so the button appears at the settings button and
    // not at its waiting place.
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(0.1f * k), moveToDesign(0, kSettingsAt),
                                      QelShow::create(), rise, nullptr);
}

engine::FiniteTimeAction* closeStep(int k)
{
    // The button hides before the last jump, so its move to the waiting place is not seen. Button
    // 1 is gone after 0.6 s, button 5 after 1 s.
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(0.1f * k), moveToDesign(0.5f, kSettingsAt),
                                      QelHide::create(), moveToDesign(0, kPanelAfterClose), nullptr);
}

} // namespace

SettingsPanel* SettingsPanel::add(engine::Node* layer, const TreatmentSetup& setup)
{
    // The layer keeps the autoreleased panel alive as its child. The buttons call back into the
    // panel, so it has to live as long as they do.
    auto* panel = engine::autoreleased(new SettingsPanel(layer, setup));
    layer->addChild(panel);
    panel->addSettings();
    panel->addPanel();
    return panel;
}

void SettingsPanel::addSettings()
{
    m_settingsItem = QelButtonImage::imageAdd("settings.png", "settings.png", this,
                                              engine::menuSelector(&SettingsPanel::press_setting));
    m_settingsMenu = frameMenu(m_layer, m_settingsItem, kSettingsAt, m_setup.settingsZ);
    // pressAnimation ends at this same 0.8; with another value here, the first press would leave
    // the button resized.
    m_settingsItem->setScale(layoutScale() * 0.8f);
}

void SettingsPanel::addPanelButton(int index, const char* picture, engine::MenuSelector handler)
{
    m_panelItems[index] = QelButtonImage::imageAdd(picture, picture, this, handler);
    m_panelItems[index]->setScale(layoutScale() * 0.8f);
    // Home can lie at a z of its own; the other four share panelZ.
    int z = index == 0 ? m_setup.homeZ : m_setup.panelZ;
    m_panelMenus[index] = frameMenu(m_layer, m_panelItems[index], kPanelParked, z);
}

void SettingsPanel::addPanel()
{
    addPanelButton(0, "home.png", engine::menuSelector(&SettingsPanel::press_homemenu));
    addPanelButton(1, "menu.png", engine::menuSelector(&SettingsPanel::press_menu));
    addPanelButton(2, "sound-on.png", engine::menuSelector(&SettingsPanel::press_soundmenu));
    // The sound may already be off when the scene is built, so the picture follows sound_flag and
    // not the name passed above.
    m_panelItems[2]->changeNormalImage(sound_flag == 1 ? "sound-on.png" : "sound-off.png");
    addPanelButton(3, "next.png", engine::menuSelector(&SettingsPanel::press_nextmenu));
    if (m_setup.nextScaledByAxes)
        m_panelItems[3]->setScale(layoutFx() * 0.8f, layoutFy() * 0.8f);
    // Without a next scene the button is still created, so the fixed indices and the loops over
    // five buttons hold. openStep shows the menu and not the item, so opening the panel does not
    // make this item visible.
    if (!nextScene())
    {
        m_panelItems[3]->setVisible(false);
        m_panelItems[3]->setEnabled(false);
    }
    // Sharing is not offered to children: the fifth slot of the panel stays empty.
    addPanelButton(4, "share.png", nullptr);
    m_panelItems[4]->setVisible(false);
    m_panelItems[4]->setEnabled(false);
}

void SettingsPanel::pressAnimation(QelButtonImage* item)
{
    QelSound::playEffect(kButtonSound);
    float s = layoutScale();
    // Two shrinks and two recoveries of 0.2 s each, 0.8 s in total. The targets are absolute
    // scales, so repeated presses do not shrink the button bit by bit.
    item->runAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.2f, s * 0.7f), QelScaleTo::applyScale(0.2f, s * 0.8f),
        QelScaleTo::applyScale(0.2f, s * 0.7f), QelScaleTo::applyScale(0.2f, s * 0.8f), nullptr));
}

engine::Node* SettingsPanel::settingsButton() const
{
    return m_settingsItem;
}

void SettingsPanel::press_setting(engine::Object*)
{
    m_settingsMenu->stopAllActions();
    pressAnimation(m_settingsItem); // with the button sound
    // A press during a slide would otherwise leave the old sequence running against the new one,
    // both moving the same menu.
    for (QelButton* menu : m_panelMenus)
        menu->stopAllActions();
    if (setting_open == 0)
    {
        // The celebration is optional, like the board below. It is handed the button that leads
        // onward: next if there is a next scene, otherwise home.
        if (m_celebration)
            m_celebration->panelOpening(nextScene() ? m_panelItems[3] : m_panelItems[0]);
        openPanel();
        scheduleOnce(engine::scheduleSelector<SettingsPanel>(&SettingsPanel::enable_SettingButtons),
                     kPanelSettleSeconds);
        if (m_board)
            m_board->moveBoardAway();
        setting_open = 1;
        // Its buttons lead out of the scene once the panel has settled: meanwhile the pictures
        // of where they lead are decoded, the next phase's first.
        if (const char* next = nextScene())
            QelNavigation::preloadView(next);
        QelNavigation::preloadView("InjurySelection");
        QelNavigation::preloadView("HelloWorld");
        return;
    }
    closePanel();
    if (m_board)
        m_board->bringBoardBack();
    setting_open = 0;
}

void SettingsPanel::openPanel()
{
    for (int k = 1; k <= 5; ++k)
        m_panelMenus[k - 1]->runAction(openStep(k));
}

void SettingsPanel::closePanel()
{
    for (int k = 1; k <= 5; ++k)
    {
        // Takes effect at once, before the delayed slide, so a button on its way out does not
        // react.
        m_panelItems[k - 1]->setEnabled(false);
        m_panelMenus[k - 1]->runAction(closeStep(k));
    }
}

void SettingsPanel::enable_SettingButtons()
{
    for (QelButtonImage* item : m_panelItems)
        item->setEnabled(true);
}

void SettingsPanel::enable_SettingButtons(float)
{
    enable_SettingButtons();
}

void SettingsPanel::menuHidden(bool hide)
{
    button_Hide(hide);
    // An open panel closes whatever `hide` says, and setting_open returns to 0 so that the next
    // press of the settings button opens the panel again.
    if (setting_open == 1)
    {
        closePanel();
        setting_open = 0;
    }
}

void SettingsPanel::button_Hide(bool hide)
{
    m_settingsMenu->applyHidden(hide);
    for (QelButton* menu : m_panelMenus)
        menu->applyHidden(hide);
}

void SettingsPanel::setReacting(bool reacting)
{
    m_settingsItem->setEnabled(reacting);
    m_settingsMenu->applyTouchEnabled(reacting);
    // For the panel, touch is switched on the menus alone; the enabled state of the items is left
    // to closePanel and the settle timer.
    for (QelButton* menu : m_panelMenus)
        menu->applyTouchEnabled(reacting);
}

void SettingsPanel::press_homemenu(engine::Object*)
{
    // The button sound plays either way, since pressAnimation starts it itself.
    if (m_setup.homeAnimates)
    {
        m_panelMenus[0]->stopAllActions();
        pressAnimation(m_panelItems[0]);
    }
    else
        QelSound::playEffect(kButtonSound);
    // The scene is made when the callback runs, not at the press.
    QelNavigation::presentWhenReady("HelloWorld", []
                                    { QelNavigation::presentView(SceneRegistry::make("HelloWorld"), PageCurl, 1.0f); });
}

void SettingsPanel::press_menu(engine::Object*)
{
    if (m_setup.menuStopsFirst)
        m_panelMenus[1]->stopAllActions();
    pressAnimation(m_panelItems[1]);
    QelNavigation::presentWhenReady(
        "InjurySelection", [] { QelNavigation::presentView(SceneRegistry::make("InjurySelection"), PageCurl, 0.5f); });
}

const char* SettingsPanel::nextScene() const
{
    // Null has two causes: this screen is not in the registry, or its entry names no next scene.
    // The callers treat both alike.
    const SceneRegistry::Entry* here = SceneRegistry::find(m_setup.screenName);
    return here ? here->next : nullptr;
}

void SettingsPanel::press_nextmenu(engine::Object*)
{
    pressAnimation(m_panelItems[3]);
    if (!nextScene())
        return;
    // The callback captures this copy and the transition by value, so it needs nothing from the
    // panel when it runs.
    std::string next = nextScene();
    // The result of find() is used unchecked because nextScene() has just read a name from the
    // same entry.
    int transition = SceneRegistry::find(m_setup.screenName)->nextTransition;
    QelNavigation::presentWhenReady(next.c_str(), [next, transition]
                                    { QelNavigation::presentView(SceneRegistry::make(next), transition, 1.0f); });
}

void SettingsPanel::press_soundmenu(engine::Object*)
{
    // One switch for the whole game; muting goes through the volumes so that nothing restarts.
    pressAnimation(m_panelItems[2]);
    // addPanel reads the same flag when it picks the button's picture, so the choice made here
    // carries over to a panel built later.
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
