#pragma once

#include "engine/core/Geometry.h"

namespace engine
{
class Layer;
class Node;
} // namespace engine
class LivePatient;
class QelImage;

/// What a treatment tool may ask of the scene it works in: the layers its pictures go on, the last
/// touch, the settings panel, the board, the bag and the board entries. Every treatment scene is
/// one; a feature the scene lacks (a bag, a board) answers with nothing.
class ToolHost
{
public:
    virtual ~ToolHost() = default;

    /// The scene layer, which owns every tool picture.
    virtual engine::Layer* toolLayer() = 0;
    /// The breathing layer that holds the patient.
    virtual engine::Node* patientLayer() = 0;
    /// The patient with its faces (null when the scene has none). Tools ask for it when they use
    /// it, so that a tool may be made before the patient.
    virtual LivePatient* livePatient() = 0;
    /// The last touch point in drawing coordinates, and its x truncated for the drag limits.
    virtual engine::Vec2 toolTouchPoint() const = 0;
    virtual int toolTouchX() const = 0;

    /// Hides or shows the settings button and the panel (an open panel closes).
    virtual void menuHidden(bool hide) = 0;
    /// Off while a tool runs its automatic sequence; on again when it is put away.
    virtual void setToolTouches(bool enabled) = 0;

    /// The board's stick and small board off the window while a tool is out.
    virtual void moveBoardAway() = 0;
    /// Back at their places at once (a tool let go without completing).
    virtual void placeBoardBack() = 0;
    /// Back with a bounce.
    virtual void bringBoardBack() = 0;

    /// The bag's tool picture of slot k (null when the scene has no bag or no such slot).
    virtual QelImage* bagToolPicture(int slot) const = 0;
    /// The slot shows that its tool is out.
    virtual void showSlotEmpty(int slot) = 0;
    /// The tool's own picture is back in its slot (no animation).
    virtual void showToolInSlot(int slot) = 0;
    /// A tool goes back into the bag: touches on, the settings button back, its picture back in
    /// its slot with a jelly, and whatever the scene restarts when a tool is put away.
    virtual void putToolBack(int slot) = 0;

    /// Ticks board entry `boardIndex` and has the small board pulse `particleDelaySeconds` later.
    virtual void completeTreatment(int boardIndex, float particleDelaySeconds) = 0;
    /// The scene's last treatment is done (for a scene whose treatments are no board entries).
    virtual void celebrateSceneDone() = 0;
};
