#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine
{
class MoveTo;
class Node;
} // namespace engine
class QelButton;
class QelButtonImage;
class QelImage;
class QelParticle;

// Small builders shared by the treatment frame, its board and its bag. Positions are design
// points; every node is added to `parent` at z-order `z` and returned (owned by the parent).

/// A picture at a design point, at its natural scale.
QelImage* unscaledPicture(engine::Node* parent, const std::string& file, engine::Vec2 design, int z);
/// `item` alone in a standard menu at a design point.
QelButton* frameMenu(engine::Node* parent, QelButtonImage* item, engine::Vec2 design, int z);
/// A particle system at a design point, scaled to the window.
QelParticle* frameParticle(engine::Node* parent, const std::string& file, engine::Vec2 design, int z);
/// Scales `node` to the window: x by W/768, y by H/1024.
void scaleToWindow(engine::Node* node);
/// A move to a design point.
engine::MoveTo* moveToDesign(float durationSeconds, engine::Vec2 design);
/// The jelly a tool's bag picture gives as the tool goes back into the bag (nothing for null).
void bagJelly(QelImage* bagPicture);
