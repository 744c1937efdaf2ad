#pragma once

#include "Classes/treatment/ToolHost.h"
#include "Classes/treatment/TreatmentSetup.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <vector>

namespace engine
{
class Touch;
}
class Celebration;
class QelButton;
class QelButtonImage;
class QelImage;
class QelLayer;
class QelParticle;

/// What every treatment scene stands on: the background, the breathing patient layer, the
/// settings button with its column of home, menu, sound, next and share buttons, the lamp with its
/// switch, light and colour overlay, the back key and the view zoom. `Base` is the layer the scene
/// derives from (the gesture layer or the plain one); the scene class derives from this frame, or
/// from a frame with a board (InjuryBoardFrame) or a bag as well (MedicalBagFrame).
///
/// The scene's init() calls buildFrame(), which builds everything in a fixed order and calls the
/// scene's hooks at their places. Every node is a child of the scene layer, owned by the scene
/// graph; the frame keeps plain pointers to them.
template <typename Base> class TreatmentFrame : public Base, public ToolHost
{
public:
    // Buttons of the frame.
    void press_setting(engine::Object* sender);
    void press_homemenu(engine::Object* sender);
    void press_menu(engine::Object* sender);
    void press_nextmenu(engine::Object* sender);
    void press_soundmenu(engine::Object* sender);
    void lightOnOff(engine::Object* sender);

    // Scheduled methods.
    void ScaleMyView(float dt);
    void ScaleMyView_Init();
    void character_breathing(float dt);
    void enable_SettingButtons(float dt);
    void Light_Texture_Change(float dt);

    // For the tools (ToolHost).
    /// Hides or shows the settings button and the panel; an open panel closes.
    void menuHidden(bool hide) override;
    /// Hides or shows the settings button and the panel (and, in a scene with a bag, the open bag).
    virtual void button_Hide(bool hide);
    /// Lets the five panel buttons react again.
    void enable_SettingButtons();

    /// The back key leads to the injury selection at once.
    void backKeyPressed() override;

    engine::Layer* toolLayer() override { return this; }
    engine::Node* patientLayer() override;
    LivePatient* livePatient() override { return nullptr; }
    engine::Vec2 toolTouchPoint() const override { return touch_point; }
    int toolTouchX() const override { return touch_x; }
    void setToolTouches(bool enabled) override { this->setTouchEnabled(enabled); }
    /// Puts the board's stick and small board off the window (no board: nothing).
    void moveBoardAway() override {}
    /// Brings them back in 1.0 s with a bounce.
    void bringBoardBack() override {}
    void placeBoardBack() override {}
    QelImage* bagToolPicture(int) const override { return nullptr; }
    void showSlotEmpty(int) override {}
    void showToolInSlot(int) override {}
    void putToolBack(int) override {}
    /// Ticks the entry (a scene with a board also has the small board pulse); the tick that
    /// completes the scene's entries has it celebrate.
    void completeTreatment(int boardIndex, float particleDelaySeconds) override;
    void celebrateSceneDone() override;

    engine::Size win_size;
    /// Last touch point in drawing coordinates (y up).
    engine::Vec2 touch_point;
    /// x of the last moved touch point, truncated; the tools' drag limits compare against it.
    int touch_x = 0;
    int setting_open = 0;
    int lamp_dragging = 0;
    std::uint8_t lamp_moved = 0;
    std::uint8_t light_on = 0;

protected:
    explicit TreatmentFrame(const TreatmentSetup& setup) : m_setup(setup) {}

    /// Builds the scene; false only when the base layer could not be initialised.
    bool buildFrame();

    // Hooks of the scene, each called once by buildFrame at its place in the build.
    /// Pictures of the scene made after the lamp, while touches are still off.
    virtual void createSceneArt() {}
    /// The scene's tools and patient, made once touches are on and before the board.
    virtual void createContent() {}
    /// The scene's own timers, scheduled after the breathing and the bag's opening.
    virtual void startSceneTimers() {}

    // Hooks of the board and bag frames.
    virtual void createBag() {}
    virtual void createBoard() {}
    virtual void startBag() {}
    /// What the scene restarts when a tool goes back into the bag (the check-up: random faces).
    virtual void restartAfterTool() {}

    // The lamp's part of the scene's touch handlers.
    /// The location of the first touch in drawing coordinates, as the scene's handlers hit-test.
    engine::Vec2 frameTouchPoint(const std::vector<engine::Touch*>& touches) const;
    /// touch_x from touch_point, clamped to the int range.
    void storeTouchX();
    void lampTouchBegan();
    /// True when the move must go no further: the lamp is dragged left of its limit.
    bool lampTouchMoved();
    void lampTouchEnded();

    /// The button sound, then the item bounces 0.7 · 0.8 · 0.7 · 0.8 of the design scale.
    void pressAnimation(QelButtonImage* item);
    /// The patient's happiest face, as the scene celebrates (the live patient's happy face).
    virtual void happiestFace();

    const TreatmentSetup& setup() const { return m_setup; }

    QelImage* m_background = nullptr;
    /// Holds the patient; breathing moves it.
    QelLayer* m_characterLayer = nullptr;
    QelButtonImage* m_settingsItem = nullptr;
    QelButton* m_settingsMenu = nullptr;
    /// home, menu, sound, next, share
    QelButtonImage* m_panelItems[5] = {};
    QelButton* m_panelMenus[5] = {};
    QelImage* m_lamp = nullptr;
    QelButtonImage* m_switchItem = nullptr;
    QelButton* m_switchMenu = nullptr;
    QelParticle* m_light = nullptr;
    Celebration* m_celebration = nullptr;

private:
    void addBackground();
    void addSettings();
    void addPanelButton(int index, const char* picture, engine::MenuSelector handler);
    void addPanel();
    void addLamp();
    void openPanel();
    void closePanel();
    void moveLampBack();

    TreatmentSetup m_setup;
};

/// A new treatment layer of type L, built, or null when its build failed.
template <typename L> L* createTreatmentLayer()
{
    auto* layer = new L();
    if (!layer->init())
    {
        layer->release();
        return nullptr;
    }
    return engine::autoreleased(layer);
}

/// A new scene holding a new treatment layer of type L (nothing when the build failed).
template <typename L> engine::Scene* createTreatmentScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (L* layer = createTreatmentLayer<L>())
        scene->addChild(layer);
    return scene;
}
