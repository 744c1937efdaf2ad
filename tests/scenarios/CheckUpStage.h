#pragma once

#include "Classes/phases/CharacterPhase1.h"
#include "Classes/phases/phase1/BloodPressureTool.h"
#include "Classes/phases/phase1/HeartbeatMonitorTool.h"
#include "Classes/phases/phase1/ShockMachineTool.h"
#include "Classes/phases/phase1/StethoscopeTool.h"
#include "Classes/phases/phase1/ThermometerTool.h"
#include "tests/scenarios/TreatmentStage.h"

namespace testsupport
{

/// The check-up scene on a treatment stage; bag slots 0 shock machine ... 4 stethoscope.
class CheckUpStage : public TreatmentStage<CharacterPhase1>
{
protected:
    CharacterPhase1* checkUp() const { return scene(); }
};

} // namespace testsupport
