/*
 * Restarts one-shot steps; unscheduling has to come first, or it would cancel the new timer.
 */
#include "Classes/treatment/TreatmentTool.h"

void TreatmentTool::scheduleStep(engine::ScheduleSelector step, float delaySeconds)
{
    unschedule(step);
    scheduleOnce(step, delaySeconds);
}
