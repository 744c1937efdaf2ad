#pragma once

#include "engine/core/Geometry.h"

class LivePatient;

/// What the cast-and-medicine scene does for its three tools beyond what every treatment scene
/// does (ToolHost): the star bursts of its completions, its own settings-button hiding, getting its
/// other controls out of the colouring view's way, and its live patient.
class Phase5Host
{
public:
    virtual ~Phase5Host() = default;

    /// Stars burst at a node-space point of the scene layer.
    virtual void starsBurst(engine::Vec2 nodePoint) = 0;
    /// Hides or shows the settings button and the panel (no bag here; an open panel stays open).
    virtual void button_Hide(bool hide) = 0;
    /// The settings button and panel stop reacting; lamp, light, medicine and board leave the
    /// window, so that nothing but the colouring view is within reach.
    virtual void colourControlsAway() = 0;
    /// The reverse, when the view closes.
    virtual void colourControlsBack() = 0;
    /// The patient (null until the scene has made it).
    virtual LivePatient* livePatient() = 0;
};
