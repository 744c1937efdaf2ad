#pragma once

#include "Classes/treatment/TreatmentSetup.h"
#include "engine/scene/Node.h"

#include <cstdint>

class QelButton;
class QelButtonImage;
class QelImage;
class QelParticle;
struct ToolTouch;

/// The lamp of a treatment scene: the lamp picture, its switch and its light. Tapping the lamp
/// opens the colour overlay (LightGlobalView), whose choice colours the light; dragging it drags
/// the switch and the light along, and letting go sends all three home. Its pictures are on the
/// scene layer, owned by the scene graph; the lamp itself is an invisible node on that layer.
class TreatmentLamp : public engine::Node
{
public:
    /// A new lamp on `layer` as `lamp` places it; the layer owns it.
    static TreatmentLamp* add(engine::Node* layer, const LampSetup& lamp);

    void lightOnOff(engine::Object* sender);
    void Light_Texture_Change(float dt);

    // The lamp's part of the scene's touch handlers.
    void touchBegan(const ToolTouch& touch);
    /// True when the move must go no further: the lamp is dragged left of its limit.
    bool touchMoved(const ToolTouch& touch);
    void touchEnded(const ToolTouch& touch);

    /// Puts the lamp, its switch and its light at design points at once.
    void standAt(engine::Vec2 lamp, engine::Vec2 lightSwitch, engine::Vec2 light);
    /// Stops their glides (a lamp just let go is still gliding home).
    void stopGliding();

    int lamp_dragging = 0;
    std::uint8_t lamp_moved = 0;
    std::uint8_t light_on = 0;

private:
    TreatmentLamp(engine::Node* layer, const LampSetup& lamp) : m_layer(layer), m_setup(lamp) {}

    void build();
    void moveLampBack();

    engine::Node* m_layer;
    LampSetup m_setup;
    QelImage* m_lamp = nullptr;
    QelButtonImage* m_switchItem = nullptr;
    QelButton* m_switchMenu = nullptr;
    QelParticle* m_light = nullptr;
};
