#pragma once

#include "Classes/phases/CharacterPhase3.h"
#include "tests/scenarios/TreatmentStage.h"

namespace testsupport
{

/// The wound-care scene on a treatment stage; bag slots 0 dropper, 1 bandaid, 2 cotton, 3 x-ray.
class WoundCareStage : public TreatmentStage<CharacterPhase3>
{
protected:
    CharacterPhase3* woundCare() const { return scene(); }
};

} // namespace testsupport
