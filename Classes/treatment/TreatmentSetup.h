#pragma once

#include "engine/core/Geometry.h"

#include <vector>

/// Where the lamp, its switch and its light stand in a treatment scene, and how the switch and the
/// light trail a dragged lamp. Design points; the offsets are multiplied by the design scale.
struct LampSetup
{
    engine::Vec2 lamp{596, 842};
    engine::Vec2 lightSwitch{554, 826};
    /// Where the light is put when the scene is built.
    engine::Vec2 light{525, 795};
    /// Where the light glides back to when the lamp is let go.
    engine::Vec2 lightReturn{525, 795};
    int lampZ = 100;
    int switchZ = 101;
    int lightZ = 99;
    /// While the lamp is dragged, the switch stands at touch − switchOffset·s, the light at
    /// touch − lightOffset·s.
    engine::Vec2 switchOffset{42, 16};
    engine::Vec2 lightOffset{55, 40};
    /// Whether the left limit of a lamp drag (x 270) scales with the window width.
    bool limitScaled = false;
};

/// One picture of the medical bag: a tool picture and, in scenes that show an empty slot while a
/// tool is out, the slot picture under it (null when the scene has none).
struct BagSlot
{
    const char* slotPicture = nullptr;
    const char* toolPicture = nullptr;
};

/// What one treatment scene's frame looks like. The defaults are those of the check-up scene;
/// each scene changes what differs in it.
struct TreatmentSetup
{
    /// The scene's class name: the screen name of the analytics hit, and its name in the scene
    /// registry, whose chain says where its next button leads.
    const char* screenName = "";
    /// Whether building the scene silences the effects still sounding from the last one.
    bool stopsEffects = false;
    /// Seconds between two breaths of the patient layer.
    float breathingSeconds = 2.0f;
    engine::Vec2 background{384, 512};
    int settingsZ = 102;
    /// z of the home button's menu, and of the other four panel menus.
    int homeZ = 10;
    int panelZ = 10;
    /// The next button scaled fx × 0.8 by fy × 0.8 instead of s × 0.8.
    bool nextScaledByAxes = false;
    /// Whether the home button runs the press animation like the others.
    bool homeAnimates = false;
    /// Whether the menu button stops what it is running before its press animation.
    bool menuStopsFirst = false;
    LampSetup lamp;
    /// The board entries of the scene's treatments; once the last of them is ticked the scene
    /// celebrates. A scene without any (none counted) celebrates when its tools say so.
    int firstEntry = 0;
    int entryCount = 0;
    /// The medical bag's pictures from the top slot down; none: the scene has no bag.
    std::vector<BagSlot> bag;
    /// Whether the scene has the injury board.
    bool board = true;
};
