// The layers only depend downwards: the game sees only the engine; the engine sees no host and no
// platform library except the graphics library inside engine/render.

#include "tests/support/Paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

struct Rule
{
    const char* folder;
    const char* forbidden; // regex over the include target
    const char* allowedSubfolder;
};

std::vector<std::string> violations(const Rule& rule)
{
    std::vector<std::string> found;
    fs::path root = fs::path(testsupport::testSourceDir()).parent_path();
    std::regex include("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]");
    std::regex forbidden(rule.forbidden);
    for (const auto& entry : fs::recursive_directory_iterator(root / rule.folder))
    {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        std::string relative = fs::relative(entry.path(), root).string();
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
    const Rule rules[] = {
        {"Classes", "^(hosts/|SDL|EGL/|GLES|curl/|libav|libsw|emscripten|pugixml|zlib)", nullptr},
        {"engine", "^(hosts/|Classes/)", nullptr},
        {"engine", platformLibraries, "engine/render/"},
    };
    for (const Rule& rule : rules)
    {
        std::vector<std::string> found = violations(rule);
        EXPECT_TRUE(found.empty()) << rule.folder << " includes what it must not:\n" << ::testing::PrintToString(found);
    }
}

TEST(LayerCheck, EngineHeadersIncludeNoGraphicsLibrary)
{
    std::vector<std::string> found = violations({"engine", "^(GLES|EGL/)", nullptr});
    for (const std::string& hit : found)
        EXPECT_TRUE(hit.find(".cpp:") != std::string::npos || hit.find("GLCheck.h") != std::string::npos)
            << "a public engine header pulls in GL: " << hit;
}

} // namespace
