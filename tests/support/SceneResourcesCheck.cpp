#include "tests/support/SceneResourcesCheck.h"

#include "engine/resources/SceneResources.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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
    engine::SceneResources shipped, read;
    shipped.parse(testsupport::readText(resourceDir() + "/scene_resources.txt"));
    read.parse(readText);
    const std::vector<std::string> scenes = shipped.scenes();
    for (const std::string& scene : read.scenes())
    {
        if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end())
            continue; // a test's own scene
        const std::vector<std::string> listed = shipped.filesOf(scene);
        for (const std::string& file : read.filesOf(scene))
            EXPECT_TRUE(std::find(listed.begin(), listed.end(), file) != listed.end())
                << scene << " read \"" << file
                << "\", which scene_resources.txt does not list under it (bash scripts/scene-resources.sh)";
    }
}

} // namespace testsupport
