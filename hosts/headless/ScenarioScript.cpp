#include "hosts/headless/ScenarioScript.h"

#include "hosts/commandline/Numbers.h"

#include <cfloat>
#include <cmath>
#include <map>
#include <sstream>

namespace host
{

namespace
{

using Kind = ScenarioCommand::Kind;

struct Syntax
{
    Kind kind;
    int numbers;    // how many numbers follow the word
    bool takesRest; // the rest of the line is text (zoom, file names)
};

const std::map<std::string, Syntax>& syntaxTable()
{
    static const std::map<std::string, Syntax> table = {
        {"wait", {Kind::Wait, 1, false}},
        {"down", {Kind::Down, 2, false}},
        {"move", {Kind::Move, 2, false}},
        {"up", {Kind::Up, 2, false}},
        {"tap", {Kind::Tap, 2, false}},
        {"drag", {Kind::Drag, 5, false}},
        {"back", {Kind::Back, 0, false}},
        {"zoom", {Kind::Zoom, 0, true}},
        {"ad-available", {Kind::AdAvailable, 0, false}},
        {"video-shown", {Kind::VideoShown, 0, false}},
        {"background", {Kind::Background, 0, false}},
        {"foreground", {Kind::Foreground, 0, false}},
        {"screenshot", {Kind::Screenshot, 0, true}},
        {"dump", {Kind::Dump, 0, true}},
    };
    return table;
}

std::string trim(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// A duration runs round(S x 60) frames, counted in an int: an hour is far more than any script
// needs and far from the count's end, where it would wrap into a run of no frames that still
// reports success.
constexpr double kLongestSeconds = 3600.0;

bool isDuration(double seconds)
{
    return seconds >= 0 && seconds <= kLongestSeconds;
}

// Points are kept as floats; a number past the float range has no float value at all.
bool isPoint(double coordinate)
{
    return std::fabs(coordinate) <= FLT_MAX;
}

bool readNumbers(std::istringstream& in, int count, double* out)
{
    // Each number is a word of its own, read whole: "wait 1x" is a fault in the script, not a second.
    std::string word;
    for (int i = 0; i < count; ++i)
        if (!(in >> word) || !readDecimal(word, out[i]))
            return false;
    std::string extra;
    return !(in >> extra);
}

bool fill(ScenarioCommand& command, const Syntax& syntax, std::istringstream& in)
{
    if (syntax.takesRest)
    {
        std::string rest;
        std::getline(in, rest);
        command.text = trim(rest);
        // A file name is needed; a zoom report may be any text, even empty.
        return command.kind == Kind::Zoom || !command.text.empty();
    }
    double n[5] = {};
    if (!readNumbers(in, syntax.numbers, n))
        return false;
    if (command.kind == Kind::Wait)
    {
        command.seconds = n[0];
        return isDuration(n[0]);
    }
    for (int i = 0; i < 4 && i < syntax.numbers; ++i)
        if (!isPoint(n[i]))
            return false;
    command.x1 = static_cast<float>(n[0]);
    command.y1 = static_cast<float>(n[1]);
    command.x2 = static_cast<float>(n[2]);
    command.y2 = static_cast<float>(n[3]);
    command.seconds = n[4];
    return syntax.numbers < 5 || isDuration(n[4]);
}

} // namespace

bool parseScenarioScript(const std::string& source, std::vector<ScenarioCommand>& commands, std::string& error)
{
    commands.clear();
    std::istringstream lines(source);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw))
    {
        ++lineNumber;
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty())
            continue;
        std::istringstream in(line);
        std::string word;
        in >> word;
        auto found = syntaxTable().find(word);
        ScenarioCommand command;
        command.line = lineNumber;
        if (found != syntaxTable().end())
            command.kind = found->second.kind;
        if (found == syntaxTable().end() || !fill(command, found->second, in))
        {
            error = "script line " + std::to_string(lineNumber) + ": cannot read \"" + line + "\"";
            return false;
        }
        commands.push_back(command);
    }
    return true;
}

} // namespace host
