#pragma once

#include "engine/scene/Layer.h"

namespace engine
{
class Scene;
}
class QelImage;
class QelButton;
class QelButtonImage;

/// The main menu: the title dropping in, the wobbling play button, the more and sound buttons.
/// Entering it starts a new series of treatments.
class HelloWorld : public engine::Layer
{
public:
    static engine::Scene* scene();
    static HelloWorld* create();

    bool init();
    void ScaleMyView(float dt);
    void ScaleMyView_Init();
    void jellyonplay(float dt);
    void random_Effect(float dt);

    void press_more(engine::Object* sender);
    void press_soundbtn(engine::Object* sender);
    void press_play(engine::Object* sender);

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    void backKeyPressed() override;

private:
    void addBackground();
    void addTitle();
    QelButton* addSlidingButton(QelButtonImage* item, float x);
    void addPlayButton();
    void storeLocation(const std::vector<engine::Touch*>& touches);
    void wobbleTitle();
    /// Whether the stored touch is on the hospital drawn on the background.
    bool onHospital() const;

    QelImage* m_background = nullptr;
    QelImage* m_title = nullptr;
    // The more and sound buttons are each an item inside a menu of its own: the menu is moved for
    // the slide-in, the item is scaled for highlights and presses.
    QelButtonImage* m_moreItem = nullptr;
    QelButton* m_moreMenu = nullptr;
    QelButtonImage* m_soundItem = nullptr;
    QelButton* m_soundMenu = nullptr;
    QelButtonImage* m_playItem = nullptr;
    QelButton* m_playMenu = nullptr;
    // The last touch in layer coordinates; it keeps its value when a touch list is empty.
    engine::Vec2 m_touchLocation;
    // Next step of random_Effect: 3 pulses sound, 2 pulses more, other values are a pause.
    int m_effectState = 1;
};
