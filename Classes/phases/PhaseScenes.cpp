#include "Classes/phases/PhaseScenes.h"

engine::Scene* createPhaseScene(int)
{
    // The treatment scenes join here as they are built; until then a choice opens nothing.
    return nullptr;
}
