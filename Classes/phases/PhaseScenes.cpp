/*
 * Turns a phase number into a scene by calling the static scene() of the matching phase class;
 * numbers outside 1 to 5 give null, so check the result before using it.
 */
#include "Classes/phases/PhaseScenes.h"

#include "Classes/phases/CharacterPhase1.h"
#include "Classes/phases/CharacterPhase2.h"
#include "Classes/phases/CharacterPhase3.h"
#include "Classes/phases/CharacterPhase4.h"
#include "Classes/phases/CharacterPhase5.h"

engine::Scene* createPhaseScene(int phase)
{
    switch (phase)
    {
    case 1:
        return CharacterPhase1::scene();
    case 2:
        return CharacterPhase2::scene();
    case 3:
        return CharacterPhase3::scene();
    case 4:
        return CharacterPhase4::scene();
    case 5:
        return CharacterPhase5::scene();
    default:
        return nullptr;
    }
}
