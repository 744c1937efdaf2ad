#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine
{
class Node;
} // namespace engine
class QelImage;

// A tool's hint card: a picture that waits off the window at the right and slides in at the
// bottom right while its tool is out.

/// Where a hint card stands while its tool is out, and where it waits (design points).
const engine::Vec2 kHintShown{675, 90};
const engine::Vec2 kHintAway{1000, 90};

/// A hint card waiting off the window, scaled to the window, added to `parent` at z.
QelImage* hintCard(engine::Node* parent, const std::string& file, int z);
/// The card slides in (`shown`) or away in `seconds`; a slide still under way stops first.
void slideHint(QelImage* hint, bool shown, float seconds = 1.3f);
