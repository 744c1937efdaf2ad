// The layers only depend downwards: the game sees only the engine; the engine sees no host and no
// platform library except the graphics library inside engine/render. Inside the engine every
// folder stands on a floor (docs/engine-floors.md) and includes only its own folder and lower floors.

#include "tests/support/Paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// One ban: files under `folder` may not include targets that match `forbidden`, unless they lie
// under `allowedSubfolder`.
struct Rule
{
    const char* folder;
    // The pattern is searched for anywhere in the target, so it needs its own ^ to match only the
    // beginning.
    const char* forbidden; // regex over the include target
    // A path prefix from the project root, or nullptr for no exception. The closing slash keeps a
    // folder whose name merely starts the same from slipping through.
    const char* allowedSubfolder;
};

// Reads the .h and .cpp files under the rule's folder line by line and returns each hit as "path:
// target", for example "Classes/A.cpp: SDL.h". An empty result means the rule holds.
std::vector<std::string> violations(const Rule& rule)
{
    std::vector<std::string> found;
    fs::path root = fs::path(testsupport::testSourceDir()).parent_path();
    // Accepts blanks around the #, and both quotes and angle brackets; group 1 is the bare target.
    // The ^ leaves out an include that follows // on its line.
    std::regex include("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]");
    std::regex forbidden(rule.forbidden);
    for (const auto& entry : fs::recursive_directory_iterator(root / rule.folder))
    {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::string relative = fs::relative(entry.path(), root).string();
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        if (rule.allowedSubfolder && relative.rfind(rule.allowedSubfolder, 0) == 0)
            continue;
        std::ifstream file(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(file, line))
            if (std::regex_search(line, match, include) && std::regex_search(match[1].str(), forbidden))
                found.push_back(relative + ": " + match[1].str());
    }
    return found;
}

TEST(LayerCheck, DependenciesPointDownOnly)
{
    const char* platformLibraries = "^(SDL|EGL/|GLES|curl/|libav|libsw|emscripten|AL/)";
    // The engine has two rules because their exceptions differ: engine/render may include the
    // graphics library, but not the hosts or the game.
    const Rule rules[] = {
        {"Classes", "^(hosts/|SDL|EGL/|GLES|curl/|libav|libsw|emscripten|pugixml|zlib)", nullptr},
        {"engine", "^(hosts/|Classes/)", nullptr},
        {"engine", platformLibraries, "engine/render/"},
    };
    for (const Rule& rule : rules)
    {
        std::vector<std::string> found = violations(rule);
        // EXPECT and not ASSERT, so a broken rule does not hide the hits of the next one.
        EXPECT_TRUE(found.empty()) << rule.folder << " includes what it must not:\n" << ::testing::PrintToString(found);
    }
}

// The floors of engine/, lowest first; folders on one floor do not see each other.
const std::map<std::string, int>& engineFloors()
{
    static const std::map<std::string, int> floors = {
        {"core", 1},      {"backend", 1}, {"resources", 2},   {"render", 3}, {"audio", 3},   {"services", 3},
        {"scheduler", 3}, {"input", 3},   {"textures", 4},    {"scene", 5},  {"actions", 6}, {"particles", 6},
        {"ui", 6},        {"grid", 7},    {"transitions", 8}, {"root", 9},
    };
    return floors;
}

// "engine/<folder>/..." -> "<folder>"; empty for anything else.
std::string engineFolderOf(const std::string& path)
{
    // The slash after the name is required, so a file lying directly in engine/ belongs to no
    // folder.
    static const std::regex folder("^engine/([^/]+)/");
    std::smatch match;
    return std::regex_search(path, match, folder) ? match[1].str() : std::string();
}

TEST(LayerCheck, EveryEngineFolderHasAFloor)
{
    fs::path engine = fs::path(testsupport::testSourceDir()).parent_path() / "engine";
    for (const auto& entry : fs::directory_iterator(engine))
    {
        if (!entry.is_directory())
            continue;
        std::string folder = entry.path().filename().string();
        // A map holds a key at most once, so the count is 0 for a folder that was forgotten.
        EXPECT_EQ(engineFloors().count(folder), 1u)
            << "engine/" << folder << " needs a floor in docs/engine-floors.md and here";
    }
}

TEST(LayerCheck, EngineFoldersIncludeOnlyLowerFloors)
{
    fs::path root = fs::path(testsupport::testSourceDir()).parent_path();
    std::regex include("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]");
    for (const auto& entry : fs::recursive_directory_iterator(root / "engine"))
    {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        // generic_string() gives forward slashes on every platform, which engineFolderOf() needs
        // for its match.
        std::string relative = fs::relative(entry.path(), root).generic_string();
        std::string from = engineFolderOf(relative);
        auto fromFloor = engineFloors().find(from);
        // Files directly in engine/ have an empty folder name and are passed over here too.
        if (fromFloor == engineFloors().end())
            continue; // reported by EveryEngineFolderHasAFloor
        std::ifstream file(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(file, line))
        {
            if (!std::regex_search(line, match, include))
                continue;
            std::string to = engineFolderOf(match[1].str());
            // Standard headers and other targets outside engine/ give an empty name; includes
            // within one folder are free.
            if (to.empty() || to == from)
                continue;
            auto toFloor = engineFloors().find(to);
            // The lower floor must be strictly lower, and a target folder without a floor fails as
            // well. From ui (6), scene (5) passes and grid (7) does not.
            EXPECT_TRUE(toFloor != engineFloors().end() && toFloor->second < fromFloor->second)
                << relative << " includes " << match[1].str() << ": engine/" << from << " (floor " << fromFloor->second
                << ") may include only lower floors";
        }
    }
}

TEST(LayerCheck, EngineHeadersIncludeNoGraphicsLibrary)
{
    // The rule names the whole engine with no exception, so the source files in it are reported
    // too and are sorted out below by the ".cpp:" that ends their path. GLCheck.h is the one
    // header let through.
    std::vector<std::string> found = violations({"engine", "^(GLES|EGL/)", nullptr});
    for (const std::string& hit : found)
        EXPECT_TRUE(hit.find(".cpp:") != std::string::npos || hit.find("GLCheck.h") != std::string::npos)
            << "a public engine header pulls in GL: " << hit;
}

} // namespace
