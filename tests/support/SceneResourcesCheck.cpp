/*
 * Either checks a scene's file reads against the stored list or saves them for building that list,
 * as an environment variable decides. No reads means nothing to do in either mode.
 */
#include "tests/support/SceneResourcesCheck.h"

#include "engine/resources/SceneResources.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport
{

namespace
{
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeForTheList(const std::string& folder, const std::string& readText)
{
    static std::atomic<int> count{0};
    // Process id plus counter keeps parallel test processes and repeated calls apart, as in
    // read-812-0.txt and read-812-1.txt. The folder must exist, since ofstream creates none.
    std::ofstream(folder + "/read-" + std::to_string(getpid()) + "-" + std::to_string(count++) + ".txt") << readText;
}
} // namespace

void expectReadsListed(const std::string& readText)
{
    if (readText.empty())
        return;
    if (const char* folder = std::getenv("QUILLON_SCENE_RESOURCES_OUT"))
    {
        writeForTheList(folder, readText);
        return;
    }
    // The parameter hides the function of the same name, hence the qualified call. Each unlisted
    // read adds its own non-fatal failure, so one run reports them all.
    for (const std::string& unlisted :
         engine::SceneResources::unlistedReads(testsupport::readText(resourceDir() + "/scene_resources.txt"), readText))
        ADD_FAILURE() << unlisted
                      << ", which scene_resources.txt does not list under it (bash scripts/scene-resources.sh)";
}

} // namespace testsupport
