#pragma once

// Process-wide game state. Scenes are rebuilt from scratch each time they are entered, so what
// must outlive a scene lives here; every run starts from these initial values and nothing is saved.
// All of it is read and written on the drawing thread only.

namespace engine
{
class Node;
}

extern int sound_flag;               // 1 = music and effects audible, 0 = muted (through volumes only)
extern int Character_Selected;       // the patient picked (1 to 4); fills "char%d_" in its picture names
extern bool Injury_Complete[14];     // one flag per board treatment, cleared by the main menu
extern bool Pests_Complete[3];       // small germs, blue germs, thorns cleared; cleared by the main menu
extern engine::Node* image_tick[14]; // tick pictures of the current scene's board; non-owning
extern int Light_Color_Tag;          // light colour last chosen in the overlay
extern bool LightSelectionCheck;     // 1 once the overlay closed after a choice
extern bool bandaidSelectionCheck;   // 1 once the bandaid picker hid its plate
extern int checkwinsize;             // 1 selects the tall layout
extern int I5_Heigt;                 // vertical layout offset: 44 under the tall layout, else 0
extern float ScalePixels;            // vertical view zoom in percent, reported by the platform
extern bool IsScaleWithAnimation;    // a new ScalePixels waits to be animated
extern float getposX;                // last touch position of the scrolling menu
extern float getposY;
extern engine::Node* Crop_Bg_Belt; // live sprite mask of the cast-colouring view; non-owning

/// Puts every variable back to its initial value (a new run; used by tests).
void resetGameState();
/// A new series of treatments: no board entry and no group of pests done.
void startNewSeries();
