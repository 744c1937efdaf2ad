// The layers only depend downwards: the game sees only the engine; the engine sees no host and no
// platform library except the graphics library inside engine/render. Inside the engine and inside
// the game every folder stands on a floor (docs/engine-floors.md) and includes only its own folder
// and lower floors.

#include "tests/support/Paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <utility>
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

using Floors = std::map<std::string, int>;

// The floors of engine/, lowest first; folders on one floor do not see each other.
const Floors& engineFloors()
{
    static const Floors floors = {
        {"core", 1},      {"backend", 1}, {"resources", 2},   {"render", 3}, {"audio", 3},   {"services", 3},
        {"scheduler", 3}, {"input", 3},   {"textures", 4},    {"scene", 5},  {"actions", 6}, {"particles", 6},
        {"ui", 6},        {"grid", 7},    {"transitions", 8}, {"root", 9},
    };
    return floors;
}

// The floors of the game (docs/engine-floors.md): shared state and layout, the toolkit and the
// platform calls, the treatment frame, the scenes, and the launch with the scene table on top.
const Floors& gameFloors()
{
    static const Floors floors = {
        {"state", 1}, {"kit", 2}, {"platform", 2}, {"treatment", 3}, {"front", 4}, {"phases", 4}, {"shell", 5},
    };
    return floors;
}

// "<tree>/<folder>/..." -> "<folder>"; empty for anything else.
std::string folderOf(const std::string& tree, const std::string& path)
{
    std::smatch match;
    return std::regex_search(path, match, std::regex("^" + tree + "/([^/]+)/")) ? match[1].str() : std::string();
}

// Every include of a file under `tree`, as (file, included path).
std::vector<std::pair<std::string, std::string>> includesUnder(const std::string& tree)
{
    std::vector<std::pair<std::string, std::string>> found;
    fs::path root = fs::path(testsupport::testSourceDir()).parent_path();
    std::regex include("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]");
    for (const auto& entry : fs::recursive_directory_iterator(root / tree))
    {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::string relative = fs::relative(entry.path(), root).generic_string();
        std::ifstream file(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(file, line))
            if (std::regex_search(line, match, include))
                found.emplace_back(relative, match[1].str());
    }
    return found;
}

void expectEveryFolderHasAFloor(const std::string& tree, const Floors& floors)
{
    fs::path top = fs::path(testsupport::testSourceDir()).parent_path() / tree;
    for (const auto& entry : fs::directory_iterator(top))
        if (entry.is_directory())
        {
            std::string folder = entry.path().filename().string();
            EXPECT_EQ(floors.count(folder), 1u)
                << tree << "/" << folder << " needs a floor in docs/engine-floors.md and here";
        }
}

void expectOnlyLowerFloors(const std::string& tree, const Floors& floors)
{
    for (const auto& [file, included] : includesUnder(tree))
    {
        auto from = floors.find(folderOf(tree, file));
        std::string to = folderOf(tree, included);
        if (from == floors.end() || to.empty() || to == from->first)
            continue; // a folder without a floor is reported on its own
        auto toFloor = floors.find(to);
        EXPECT_TRUE(toFloor != floors.end() && toFloor->second < from->second)
            << file << " includes " << included << ": " << tree << "/" << from->first << " (floor " << from->second
            << ") may include only lower floors";
    }
}

TEST(LayerCheck, EveryFolderHasAFloor)
{
    expectEveryFolderHasAFloor("engine", engineFloors());
    expectEveryFolderHasAFloor("Classes", gameFloors());
}

TEST(LayerCheck, FoldersIncludeOnlyLowerFloors)
{
    expectOnlyLowerFloors("engine", engineFloors());
    expectOnlyLowerFloors("Classes", gameFloors());
}

// "Classes/phases/CharacterPhase3.cpp" and "Classes/phases/phase3/..." -> "3"; empty otherwise.
std::string phaseOf(const std::string& path)
{
    std::smatch match;
    static const std::regex phase("^Classes/phases/(?:CharacterPhase(\\d+)\\.|phase(\\d+)/)");
    if (!std::regex_search(path, match, phase))
        return "";
    return match[1].matched ? match[1].str() : match[2].str();
}

TEST(LayerCheck, NoPhaseIncludesAnother)
{
    // The chain between the phases is the scene table's; each phase knows only itself.
    for (const auto& [file, included] : includesUnder("Classes/phases"))
    {
        std::string to = phaseOf(included);
        EXPECT_TRUE(to.empty() || to == phaseOf(file)) << file << " includes " << included;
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
