#pragma once

#include <string>

namespace engine
{

class Node;

/// The node tree below `root` as JSON: for each node its class, name, picture file, position,
/// scale, rotation, anchor, visibility, opacity, z, tag, running actions and children (in drawing
/// order). Numbers are rounded to 3 decimals so that two replays compare equal as text.
std::string dumpNodeTree(const Node* root);

} // namespace engine
