#pragma once

#include "Classes/treatment/TreatmentSetup.h"
#include "engine/scene/Node.h"

class Celebration;
class InjuryBoard;
class QelButton;
class QelButtonImage;

/// The settings button of a treatment scene and the column it opens: home, menu, sound, next and
/// share. Its buttons are menus on the scene layer, owned by the scene graph; the panel itself is
/// an invisible node on that layer, so that its timer runs and dies with the scene.
class SettingsPanel : public engine::Node
{
public:
    /// A new panel on `layer` with its settings button and its five buttons parked above the
    /// window; the layer owns it.
    static SettingsPanel* add(engine::Node* layer, const TreatmentSetup& setup);

    /// The open panel sends the board away and the closing one brings it back.
    void setBoard(InjuryBoard* board) { m_board = board; }
    /// After a celebration, opening the panel passes its nudge on to the button that leads on.
    void setCelebration(Celebration* celebration) { m_celebration = celebration; }
    engine::Node* settingsButton() const;

    // The buttons.
    void press_setting(engine::Object* sender);
    void press_homemenu(engine::Object* sender);
    void press_menu(engine::Object* sender);
    void press_nextmenu(engine::Object* sender);
    void press_soundmenu(engine::Object* sender);

    /// Lets the five panel buttons react again.
    void enable_SettingButtons();
    void enable_SettingButtons(float dt);
    /// Hides or shows the settings button and the panel; an open panel closes.
    void menuHidden(bool hide);
    /// Hides or shows the settings button and the panel; an open panel stays open.
    void button_Hide(bool hide);
    /// Whether the settings button and the five panel buttons take touches.
    void setReacting(bool reacting);

    QelButton* settingsMenu() const { return m_settingsMenu; }
    QelButton* panelMenu(int index) const { return m_panelMenus[index]; }

    /// 1 while the panel is open.
    int setting_open = 0;

private:
    SettingsPanel(engine::Node* layer, const TreatmentSetup& setup) : m_layer(layer), m_setup(setup) {}

    void addSettings();
    void addPanelButton(int index, const char* picture, engine::MenuSelector handler);
    void addPanel();
    void openPanel();
    void closePanel();
    /// The scene the next button leads to, or null at the end of the chain.
    const char* nextScene() const;
    /// The button sound, then the item bounces 0.7 · 0.8 · 0.7 · 0.8 of the design scale.
    void pressAnimation(QelButtonImage* item);

    engine::Node* m_layer;
    TreatmentSetup m_setup;
    InjuryBoard* m_board = nullptr;
    QelButtonImage* m_settingsItem = nullptr;
    Celebration* m_celebration = nullptr;
    QelButton* m_settingsMenu = nullptr;
    /// home, menu, sound, next, share
    QelButtonImage* m_panelItems[5] = {};
    QelButton* m_panelMenus[5] = {};
};
