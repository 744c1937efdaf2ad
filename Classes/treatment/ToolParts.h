#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine
{
class Action;
class FiniteTimeAction;
class Node;
} // namespace engine
class QelImage;
class QelParticle;

// Small builders shared by the treatment tools of every scene. Positions are design points;
// pictures are added to `parent` (the scene or patient layer, which owns them) and returned. The
// picture builders differ only in how they scale: unscaledPicture (FrameParts.h) keeps the
// picture's own size, designScaledPicture scales by s, windowScaledPicture by (fx, fy).

/// Where a tool's pictures wait while the tool is not in use: far off the window, so that no box
/// test can hit them.
const engine::Vec2 kToolParked{10000, 10000};

/// A picture at a design point, scaled by the design scale s.
QelImage* designScaledPicture(engine::Node* parent, const std::string& file, engine::Vec2 design, int z);
/// A picture at a design point, scaled to the window: x by fx = W/768, y by fy = H/1024.
QelImage* windowScaledPicture(engine::Node* parent, const std::string& file, engine::Vec2 design, int z);
/// A hidden picture whose box alone is used for hit tests, scaled `factor` times the window.
QelImage* hitBox(engine::Node* parent, const std::string& file, engine::Vec2 design, int z, float factor);
/// A shift of (dx, dy) design points in node space (x by W/768, y by H/1024).
engine::Vec2 designOffset(float dx, float dy);
/// Puts `node` at a design point at once.
void placeAt(engine::Node* node, engine::Vec2 design);

/// The little hop a tool makes as it comes out: s × 1.2, s, s × 1.2, s, each step `stepSeconds`.
engine::FiniteTimeAction* toolHop(float stepSeconds);
/// A marker breathing for ever: s × 0.85 and back, twice a round, half a second a step.
engine::Action* markerPulse();
/// A button pressed: s × 1.15, s, s × 1.15, s, 0.2 s a step.
engine::FiniteTimeAction* buttonPulse();
/// Waits `delaySeconds`, glides to a design point in `seconds`, then hides.
engine::FiniteTimeAction* glideHomeAndHide(float delaySeconds, float seconds, engine::Vec2 design);
/// A particle burst of `file` at a node-space point, scaled to the window, added to `parent` at z.
QelParticle* toolBurst(engine::Node* parent, const std::string& file, engine::Vec2 nodePoint, int z);
/// Stops the looping effect `soundId` names, if any, and forgets it. Sounds outlive scenes: a
/// loop still running as its scene leaves would go on in the next one.
void stopLoop(unsigned int& soundId);
/// Whether the boxes of two nodes overlap.
bool boxesMeet(const engine::Node* a, const engine::Node* b);
/// x truncated towards zero for the tools' drag limits; values past the int range (or not a
/// number) are clamped first, since the plain conversion of such a float is undefined.
int truncatedTouchX(float x);
