#pragma once

#include "engine/scene/Layer.h"

class QelButton;
class QelButtonImage;
class QelParticle;

/// The lamp's colour overlay: a board of nine light colours over the scene. Choosing one stores
/// its number in Light_Color_Tag; choosing or closing sets LightSelectionCheck once the overlay
/// has shrunk away, and the scene then gives its lamp light that colour. A closed overlay stays
/// in the scene, invisible.
class LightGlobalView : public engine::Layer
{
public:
    static LightGlobalView* create();

    bool init();
    void LightCreate();
    void LightColorAction(engine::Object* item);
    void LightCloseAction(engine::Object* sender);
    void HideLayer(float dt);
    void mainbgAction(engine::Object* sender);
    void LightPlateAction(engine::Object* sender);

    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;

    engine::Vec2 touch_point;
    engine::Size win_size;

private:
    void addBlocker();
    void storePoint(const std::vector<engine::Touch*>& touches);

    float m_fx = 1;
    float m_fy = 1;
    QelButtonImage* m_blockerItem = nullptr;
    QelButton* m_blockerMenu = nullptr;
    QelButtonImage* m_boardItem = nullptr;
    QelButton* m_boardMenu = nullptr;
    int m_nextTag = 2001;
    QelParticle* m_particles[9] = {};
    QelButtonImage* m_colourItems[9] = {};
    QelButton* m_colourMenus[9] = {};
    QelButtonImage* m_closeItem = nullptr;
    QelButton* m_closeMenu = nullptr;
};
