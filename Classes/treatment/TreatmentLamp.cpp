/*
 * Puts a lamp picture, a switch and a light particle on the scene layer and moves the three as one
 * while a finger holds the lamp. A touch has to pass through touchBegan(), touchMoved() and
 * touchEnded() in that order: lamp_dragging marks a held lamp, and lamp_moved tells a drag from a
 * tap when the finger lifts. A tap opens the colour overlay, and a scheduled step then waits for
 * the shared LightSelectionCheck and loads the picture numbered by Light_Color_Tag. The switch
 * changes only light_on and what shows it.
 */
#include "Classes/treatment/TreatmentLamp.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/LightGlobalView.h"
#include "Classes/treatment/ToolParts.h"
#include "Classes/treatment/ToolTouch.h"
#include "engine/textures/TextureCache.h"

#include <string>

namespace
{

/// A lamp dragged left of this x would cover the bag and the patient; such moves are ignored.
constexpr float kLampLeftLimit = 270;

const char* const kButtonSound = "button sound.mp3";

} // namespace

TreatmentLamp* TreatmentLamp::add(engine::Node* layer, const LampSetup& lamp)
{
    auto* part = engine::autoreleased(new TreatmentLamp(layer, lamp));
    layer->addChild(part);
    part->build();
    return part;
}

void TreatmentLamp::build()
{
    m_lamp = unscaledPicture(m_layer, "playarea_light_btn.png", m_setup.lamp, m_setup.lampZ);
    scaleToWindow(m_lamp);
    // The lamp stands by a point one fifth in from its left and bottom edges, and that point
    // follows the finger in touchMoved().
    m_lamp->setAnchorPoint(engine::Vec2(0.2f, 0.2f));

    m_switchItem = QelButtonImage::imageAdd("playarea_light_btn_Off.png", "playarea_light_btn_Off.png", this,
                                            engine::menuSelector(&TreatmentLamp::lightOnOff));
    m_switchItem->setScale(layoutScale());
    // The switch's picture is a finger-sized box with the button at its top right, reaching out
    // away from the lamp: its anchor is the button's centre, where the switch stands.
    m_switchItem->setAnchorPoint(engine::Vec2(0.62f, 0.62f));
    m_switchMenu = frameMenu(m_layer, m_switchItem, m_setup.lightSwitch, m_setup.switchZ);

    m_light = frameParticle(m_layer, "Light_Particals.plist", m_setup.light, m_setup.lightZ);
    // Hidden to match light_on, which starts at 0, and the switch's Off picture.
    m_light->setVisible(false);
    m_light->setTexture(engine::TextureCache::getInstance().addImage("02.png"));
}

void TreatmentLamp::lightOnOff(engine::Object*)
{
    QelSound::playEffect(kButtonSound);
    // light_on still holds the state before the press here, so a lit lamp gets the Off picture.
    const char* picture = light_on ? "playarea_light_btn_Off.png" : "playarea_light_btn_On.png";
    m_switchItem->changeNormalImage(picture);
    m_switchItem->changeSelectedImage(picture);
    light_on = light_on ? 0 : 1;
    m_light->setVisible(light_on == 1);
}

void TreatmentLamp::touchBegan(const ToolTouch& touch)
{
    // A second touch during a drag is ignored, so it cannot reset lamp_moved and turn the drag
    // into a tap.
    if (lamp_dragging != 0 || !m_lamp->boundingBox().containsPoint(touch.point))
        return;
    QelSound::playEffect(kButtonSound);
    // Cleared before the overlay can open; a choice left over from last time would end the new
    // wait at once.
    LightSelectionCheck = false;
    lamp_dragging = 1;
    lamp_moved = 0;
}

bool TreatmentLamp::touchMoved(const ToolTouch& touch)
{
    if (lamp_dragging != 1)
        return false;
    float limit = m_setup.limitScaled ? kLampLeftLimit * layoutFx() : kLampLeftLimit;
    // A move beyond the limit leaves lamp_moved alone, so a touch with no other moves still ends
    // as a tap.
    if (touch.point.x < limit)
        return true;
    lamp_moved = 1;
    float s = layoutScale();
    m_lamp->setPosition(touch.point);
    // With s = 1 and the default offsets, a touch at (400, 700) puts the switch at (358, 684) and
    // the light at (345, 660).
    m_switchMenu->setPosition(touch.point - m_setup.switchOffset * s);
    m_light->setPosition(touch.point - m_setup.lightOffset * s);
    return false;
}

void TreatmentLamp::touchEnded(const ToolTouch&)
{
    if (lamp_dragging != 1)
        return;
    if (lamp_moved == 0)
    {
        m_layer->addChild(LightGlobalView::create(), 700);
        schedule(engine::scheduleSelector(&TreatmentLamp::Light_Texture_Change));
    }
    // Runs after a tap too, and sends the light to lightReturn, which a setup may place elsewhere
    // than its starting point.
    moveLampBack();
    lamp_dragging = 0;
}

void TreatmentLamp::moveLampBack()
{
    m_lamp->runAction(moveToDesign(0.5f, m_setup.lamp));
    m_light->runAction(moveToDesign(0.5f, m_setup.lightReturn));
    m_switchMenu->runAction(moveToDesign(0.5f, m_setup.lightSwitch));
}

void TreatmentLamp::Light_Texture_Change(float)
{
    // The overlay reports its choice only once it has shrunk away.
    if (!LightSelectionCheck)
        return;
    // Tag 2 gives "02.png", the picture build() starts with.
    std::string picture = "0" + std::to_string(Light_Color_Tag) + ".png";
    m_light->setTexture(engine::TextureCache::getInstance().addImage(picture));
    unschedule(engine::scheduleSelector(&TreatmentLamp::Light_Texture_Change));
}

void TreatmentLamp::stopGliding()
{
    // The casts give the list one element type, which the loop over three different classes needs.
    for (engine::Node* part : {static_cast<engine::Node*>(m_lamp), static_cast<engine::Node*>(m_switchMenu),
                               static_cast<engine::Node*>(m_light)})
        part->stopAllActions();
}

void TreatmentLamp::standAt(engine::Vec2 lamp, engine::Vec2 lightSwitch, engine::Vec2 light)
{
    placeAt(m_lamp, lamp);
    placeAt(m_switchMenu, lightSwitch);
    placeAt(m_light, light);
}
