#pragma once

#include "engine/core/Geometry.h"
#include "tests/scenarios/FrameScripts.h"
#include "tests/support/TraceReader.h"

#include <string>
#include <vector>

// What the play tests (whole plays through the scenario runner) and the stages that take pictures
// of the tools at work share: where the screenshots go, the board's ticks in a node-tree dump,
// the effect events of a trace, and a pixel test for "something is drawn here now".
namespace framescripts
{

/// The folder $QUILLON_TOOL_SHOTS names, where screenshots of the tools at work are kept so that
/// a person can look at them; empty when it is unset.
std::string keptShotDir();
/// That folder, or a new temporary one named after `prefix` when it is unset (for tests that read
/// their own screenshots back).
std::string shotDir(const std::string& prefix);

/// Where the board's ticks stand: three columns of five rows (the last column has four).
constexpr float kTickX[3] = {107, 305, 502};
constexpr float kTickY[5] = {723, 597, 471, 346, 220};
/// The tick pictures of the board in a dump, by their place, in board order (14 when the board
/// is open).
std::vector<const json*> boardTicks(const json& tree);

/// The effect events of `trace` with that action and file, in order.
std::vector<json> effectEvents(const testsupport::TraceReader& trace, const std::string& action,
                               const std::string& file);

/// Whether two pixels differ plainly (more than 60 in the sum of the colour channels).
bool differs(engine::Color4B a, engine::Color4B b);

} // namespace framescripts
