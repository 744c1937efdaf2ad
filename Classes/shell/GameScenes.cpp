#include "Classes/shell/GameScenes.h"

#include "Classes/front/HelloWorld.h"
#include "Classes/front/InjurySelection.h"
#include "Classes/kit/QelNavigation.h"
#include "Classes/kit/SceneRegistry.h"
#include "Classes/phases/CharacterPhase1.h"
#include "Classes/phases/CharacterPhase2.h"
#include "Classes/phases/CharacterPhase3.h"
#include "Classes/phases/CharacterPhase4.h"
#include "Classes/phases/CharacterPhase5.h"

void installGameScenes()
{
    // The treatment chain: each scene's next button leads to the row's next scene; the last has
    // none, so its next button is hidden.
    SceneRegistry::install({
        {"HelloWorld", &HelloWorld::scene},
        {"InjurySelection", &InjurySelection::scene},
        {"CharacterPhase1", &CharacterPhase1::scene, "CharacterPhase2", PageCurl},
        {"CharacterPhase2", &CharacterPhase2::scene, "CharacterPhase3", PageCurl},
        {"CharacterPhase3", &CharacterPhase3::scene, "CharacterPhase4", PageCurl},
        {"CharacterPhase4", &CharacterPhase4::scene, "CharacterPhase5", MoveInFromRight},
        {"CharacterPhase5", &CharacterPhase5::scene},
    });
}
