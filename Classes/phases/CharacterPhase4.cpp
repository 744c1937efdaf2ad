#include "Classes/phases/CharacterPhase4.h"

#include "Classes/phases/CharacterPhase5.h"
#include "engine/core/Log.h"

namespace
{

TreatmentSetup phaseSetup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase4";
    setup.background = engine::Vec2(383, 511);
    setup.settingsZ = 302;
    setup.panelZ = 301;
    setup.nextScaledByAxes = true;
    setup.menuStopsFirst = true;
    setup.nextScene = &CharacterPhase5::scene;
    setup.nextTransition = MoveInFromRight;
    setup.lamp.lightOffset = engine::Vec2(71, 47);
    setup.lamp.limitScaled = true;
    return setup;
}

} // namespace

engine::Scene* CharacterPhase4::scene()
{
    return createTreatmentScene<CharacterPhase4>();
}

CharacterPhase4::CharacterPhase4() : TreatmentFrame<engine::Layer>(phaseSetup()) {}

bool CharacterPhase4::init()
{
    return buildFrame();
}

void CharacterPhase4::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchBegan();
}

void CharacterPhase4::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    storeTouchX();
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
}

void CharacterPhase4::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    engine::log("%f %f", static_cast<double>(touch_point.x), static_cast<double>(touch_point.y));
    lampTouchEnded();
}
