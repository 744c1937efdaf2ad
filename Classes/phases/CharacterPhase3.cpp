#include "Classes/phases/CharacterPhase3.h"

#include "Classes/phases/CharacterPhase4.h"

namespace
{

TreatmentSetup phaseSetup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase3";
    setup.nextScene = &CharacterPhase4::scene;
    return setup;
}

} // namespace

// The bag's slots fill in as the scene's tools arrive; until then the bag opens empty.

engine::Scene* CharacterPhase3::scene()
{
    return createTreatmentScene<CharacterPhase3>();
}

CharacterPhase3::CharacterPhase3() : MedicalBagFrame<engine::Layer>(phaseSetup(), {}) {}

bool CharacterPhase3::init()
{
    return buildFrame();
}

void CharacterPhase3::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchBegan();
}

void CharacterPhase3::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    storeTouchX();
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
}

void CharacterPhase3::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchEnded();
}
