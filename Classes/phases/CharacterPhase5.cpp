#include "Classes/phases/CharacterPhase5.h"

#include "engine/core/Log.h"

namespace
{

TreatmentSetup phase5Setup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase5";
    setup.background = engine::Vec2(383, 511);
    setup.settingsZ = 24;
    setup.homeZ = 21;
    setup.panelZ = 21;
    setup.nextShown = false;
    setup.homeAnimates = true;
    // The lamp hangs higher and further right here, clear of the cast on the patient's head.
    LampSetup& lamp = setup.lamp;
    lamp.lamp = engine::Vec2(694, 905);
    lamp.lightSwitch = engine::Vec2(652, 897);
    lamp.light = engine::Vec2(583, 847);
    lamp.lightReturn = engine::Vec2(647, 847);
    lamp.lampZ = 22;
    lamp.switchZ = 23;
    lamp.lightZ = 21;
    lamp.switchOffset = engine::Vec2(42, 8);
    lamp.lightOffset = engine::Vec2(71, 47);
    lamp.limitScaled = true;
    return setup;
}

} // namespace

engine::Scene* CharacterPhase5::scene()
{
    return createTreatmentScene<CharacterPhase5>();
}

CharacterPhase5::CharacterPhase5() : InjuryBoardFrame<XTLayer>(phase5Setup()) {}

bool CharacterPhase5::init()
{
    return buildFrame();
}

void CharacterPhase5::xtTouchesBegan(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchBegan();
}

void CharacterPhase5::xtTouchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    storeTouchX();
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
}

void CharacterPhase5::xtTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    engine::log("%f %f", static_cast<double>(touch_point.x), static_cast<double>(touch_point.y));
    lampTouchEnded();
}
