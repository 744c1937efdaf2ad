/*
 * Defines the variables the scenes share and two resets: the full one restores every initial
 * value, the series one clears only the treatment and pest flags.
 */
#include "Classes/state/GameState.h"

int sound_flag = 1;
int Character_Selected = 1;
bool Injury_Complete[14] = {};
bool Pests_Complete[3] = {};
engine::Node* image_tick[14] = {};
int Light_Color_Tag = 1;
bool LightSelectionCheck = false;
bool bandaidSelectionCheck = false;
int checkwinsize = 500;
int I5_Heigt = 0;
float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;
float getposX = 0;
float getposY = 0;
engine::Node* Crop_Bg_Belt = nullptr;

void resetGameState()
{
    sound_flag = 1;
    Character_Selected = 1;
    // Clears both flag arrays, so they need no loop here.
    startNewSeries();
    // Forgets the pointers without releasing the nodes, which are not owned here.
    for (engine::Node*& tick : image_tick)
        tick = nullptr;
    Light_Color_Tag = 1;
    LightSelectionCheck = false;
    bandaidSelectionCheck = false;
    checkwinsize = 500;
    I5_Heigt = 0;
    ScalePixels = 100.0f;
    IsScaleWithAnimation = false;
    getposX = 0;
    getposY = 0;
    Crop_Bg_Belt = nullptr;
}

void startNewSeries()
{
    for (bool& done : Injury_Complete)
        done = false;
    for (bool& done : Pests_Complete)
        done = false;
}
