#pragma once

#include "hosts/headless/ScenarioScript.h"

#include <vector>

namespace host
{

class HeadlessHost;

/// Plays a parsed script on a started host, frame by frame.
///
/// Timing: every input command (down, move, up, back) is delivered in one frame of its own;
/// tap is down, one frame, up, one frame; drag is down, then one move a frame for its seconds
/// (ending on the end point), then up; wait runs round(S * 60) frames. The platform callbacks
/// (zoom, ad-available, video-shown) are called from a second thread, as the platform would, and
/// take effect at the start of the next frame. background, foreground, screenshot and dump take
/// no frame.
class ScenarioRunner
{
public:
    explicit ScenarioRunner(HeadlessHost& host) : m_host(host) {}

    /// Returns false when a command fails (a file that cannot be written); the rest still runs.
    bool run(const std::vector<ScenarioCommand>& commands);

private:
    bool runCommand(const ScenarioCommand& command);
    void drag(const ScenarioCommand& command);

    HeadlessHost& m_host;
};

} // namespace host
