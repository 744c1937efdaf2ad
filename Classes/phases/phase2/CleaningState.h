#pragma once

#include "engine/core/Geometry.h"

namespace engine
{
class Node;
}
class QelImage;

/// One of the water patches that the spray wets and the dryer dries.
struct WaterPatch
{
    QelImage* picture = nullptr;
    /// 1 while spraying may wet it further; 10 once it is full.
    int wetAllowed = 1;
    /// 1 while drying may dry it further; 10 once it is dry.
    int dryAllowed = 1;
};

/// What the phase 2 tools clean, and what they share about it: the water patches with their two
/// flags, the drips, the dust, and the reward flags that say whether a finished wash, drying or
/// vacuuming still ticks the board. The pictures belong to the character layer, so that they
/// breathe with the head; this keeps plain pointers.
class CleaningState
{
public:
    static constexpr int WaterCount = 8;
    static constexpr int DripCount = 27;
    static constexpr int DustCount = 11;

    /// The eight patches, nearly transparent, each pulsing for ever.
    void createWaterPatches(engine::Node* characterLayer);
    /// The hidden drips the stream sets dripping.
    void createDrips(engine::Node* characterLayer);
    /// The dust patches the stream washes away.
    void createDust(engine::Node* characterLayer);

    bool everyWaterAbove(int opacity) const;
    bool everyWaterBelow(int opacity) const;
    bool anyWaterAbove(int opacity) const;

    /// The completion burst at a point of `parent`; it is remembered as the last one.
    void burstStars(engine::Node* parent, engine::Vec2 nodePoint);

    WaterPatch water[WaterCount];
    QelImage* drips[DripCount] = {};
    QelImage* dust[DustCount] = {};

    bool sprayRewardArmed = true;
    bool dryerRewardArmed = true;
    bool vacuumRewardArmed = true;
    /// The last completion burst a tool made (null before the first).
    engine::Node* starsParticle = nullptr;
};
