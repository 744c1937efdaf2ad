// Scenario scripts: any text is read as commands the runner can carry out, or refused naming a line.

#include "hosts/headless/ScenarioScript.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cmath>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The length is passed along, so zero bytes inside the input stay part of the script.
    std::string source(reinterpret_cast<const char*>(data), size), error;
    std::vector<host::ScenarioCommand> commands;
    if (!host::parseScenarioScript(source, commands, error))
    {
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        fuzzsupport::expect(error.rfind("script line ", 0) == 0, "a refusal names the line");
        return 0;
    }
    int lastLine = 0;
    for (const host::ScenarioCommand& c : commands)
    {
        // NaN fails both comparisons, so this also rules out a duration that is not a number.
        fuzzsupport::expect(c.seconds >= 0 && c.seconds <= 3600, "durations within an hour");
        fuzzsupport::expect(std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2),
                            "finite points");
        fuzzsupport::expect(c.line > lastLine, "commands in line order");
        lastLine = c.line;
    }
    return 0;
}
