/*
 * Reads what a play leaves behind: pictures of nodes in a dump, effect events in a trace and the
 * colours of pixels. The first two helpers choose a folder for screenshots from the environment.
 */
#include "tests/scenarios/PlayHelpers.h"

#include "tests/support/Paths.h"

#include <cmath>
#include <cstdlib>

namespace framescripts
{

std::string keptShotDir()
{
    const char* wanted = std::getenv("QUILLON_TOOL_SHOTS");
    return wanted ? wanted : "";
}

std::string shotDir(const std::string& prefix)
{
    const char* wanted = std::getenv("QUILLON_TOOL_SHOTS");
    return wanted ? wanted : testsupport::makeTempDir(prefix);
}

std::vector<const json*> boardTicks(const json& tree)
{
    // The pointers lead into the caller's tree, which has to outlive them unchanged.
    std::vector<const json*> found;
    // Columns are i / 5 and rows i % 5, so the last index, 13, is column 2, row 3.
    for (int i = 0; i < 14; ++i)
        for (const json& child : tree["children"][0]["children"])
            if (child.value("file", "") == "playarea_right.png" && std::fabs(positionX(child) - kTickX[i / 5]) < 0.5f &&
                std::fabs(positionY(child) - kTickY[i % 5]) < 0.5f)
                found.push_back(&child);
    return found;
}

std::vector<json> effectEvents(const testsupport::TraceReader& trace, const std::string& action,
                               const std::string& file)
{
    std::vector<json> found;
    for (const auto& event : trace.ofType("effect"))
        if (event.value("action", "") == action && event.value("file", "") == file)
            found.push_back(event);
    return found;
}

bool differs(engine::Color4B a, engine::Color4B b)
{
    // Alpha takes no part. Three channels 20 apart add up to exactly 60, which does not yet count
    // as different.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
}

} // namespace framescripts
