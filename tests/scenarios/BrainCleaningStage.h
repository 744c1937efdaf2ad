#pragma once

#include "Classes/phases/CharacterPhase2.h"
#include "tests/scenarios/TreatmentStage.h"

#include <string>

namespace testsupport
{

/// The brain cleaning scene on a treatment stage; bag slots 0 injection, 1 spray, 2 dryer,
/// 3 vacuum.
class BrainCleaningStage : public TreatmentStage<CharacterPhase2>
{
protected:
    CharacterPhase2* brain() const { return scene(); }

    /// Where the hint card of `file` stands.
    engine::Vec2 hintAt(const std::string& file) const;
    /// Every water patch at this opacity (a fixture for the wash and the drying).
    void setWater(int opacity);
};

} // namespace testsupport
