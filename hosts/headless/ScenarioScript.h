#pragma once

#include <string>
#include <vector>

namespace host
{

/// One command of a scenario script. Points are design points (x right, y up, origin bottom left).
struct ScenarioCommand
{
    enum class Kind
    {
        Wait,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Back,
        Zoom,
        AdAvailable,
        VideoShown,
        Background,
        Foreground,
        Screenshot,
        Dump
    };

    Kind kind = Kind::Wait;
    double seconds = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text; // zoom report or file name
    int line = 0;
};

/// Parses a script: one command a line, '#' starts a comment, blank lines are skipped.
/// On a malformed line returns false with `error` naming the line.
bool parseScenarioScript(const std::string& source, std::vector<ScenarioCommand>& commands, std::string& error);

} // namespace host
