#include "Classes/phases/CharacterPhase2.h"

#include "Classes/phases/CharacterPhase3.h"

namespace
{

TreatmentSetup phaseSetup()
{
    TreatmentSetup setup;
    setup.screenName = "CharacterPhase2";
    setup.nextScene = &CharacterPhase3::scene;
    return setup;
}

} // namespace

// The bag's slots fill in as the scene's tools arrive; until then the bag opens empty.

engine::Scene* CharacterPhase2::scene()
{
    return createTreatmentScene<CharacterPhase2>();
}

CharacterPhase2::CharacterPhase2() : MedicalBagFrame<engine::Layer>(phaseSetup(), {}) {}

bool CharacterPhase2::init()
{
    return buildFrame();
}

void CharacterPhase2::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchBegan();
}

void CharacterPhase2::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    storeTouchX();
    // Nothing else follows the finger while the lamp is held too far left.
    if (lampTouchMoved())
        return;
}

void CharacterPhase2::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    touch_point = frameTouchPoint(touches);
    lampTouchEnded();
}
