// quillon-headless: runs the game from launch with a script of timed input and writes a trace.

#include "engine/resources/SceneResources.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/ScenarioRunner.h"
#include "hosts/headless/ScenarioScript.h"
#include "hosts/headless/TraceWriter.h"
#include "hosts/native/WindowSize.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace
{

struct Arguments
{
    std::string script = "-";
    std::string trace = "-";
    std::string sceneResources; // where to write which files each scene read, if anywhere
    host::HeadlessOptions options;
};

const char* kUsage = "usage: quillon-headless [--script FILE|-] [--trace FILE|-] [--seed N] [--resources DIR]\n"
                     "                        [--writable DIR] [--analytics-endpoint BASE] [--analytics-property ID]\n"
                     "                        [--no-preload] [--scene-resources FILE] [--window WxH]\n"
                     "                        [--draw-every-frame] [--full-redraw] [--frame-hashes FILE]\n";

bool parseArguments(int argc, char** argv, Arguments& args)
{
    args.options.resourceDir = QUILLON_DEFAULT_RESOURCES;
    for (int i = 1; i < argc; ++i)
    {
        std::string flag = argv[i];
        if (flag == "--no-preload" || flag == "--draw-every-frame" || flag == "--full-redraw")
        {
            args.options.preload = args.options.preload && flag != "--no-preload";
            args.options.drawEveryFrame = args.options.drawEveryFrame || flag == "--draw-every-frame";
            args.options.fullRedraw = args.options.fullRedraw || flag == "--full-redraw";
            continue;
        }
        if (flag == "--help" || flag == "-h" || i + 1 >= argc)
            return false;
        std::string value = argv[++i];
        if (flag == "--script")
            args.script = value;
        else if (flag == "--trace")
            args.trace = value;
        else if (flag == "--seed")
        {
            char* end = nullptr;
            args.options.seed = std::strtoull(value.c_str(), &end, 10);
            if (!end || *end != '\0')
                return false;
        }
        else if (flag == "--frame-hashes")
            args.options.frameHashes = value;
        else if (flag == "--scene-resources")
            args.sceneResources = value;
        else if (flag == "--resources")
            args.options.resourceDir = value;
        else if (flag == "--writable")
            args.options.writableDir = value;
        else if (flag == "--analytics-endpoint")
            args.options.analyticsEndpoint = value;
        else if (flag == "--analytics-property")
            args.options.analyticsProperty = value;
        else if (flag == "--window")
        {
            if (!host::parseWindowSize(value, args.options.windowWidth, args.options.windowHeight))
                return false;
        }
        else
            return false;
    }
    return true;
}

bool readScript(const std::string& path, std::string& source)
{
    std::stringstream buffer;
    if (path == "-")
        buffer << std::cin.rdbuf();
    else
    {
        std::ifstream file(path);
        if (!file)
            return false;
        buffer << file.rdbuf();
    }
    source = buffer.str();
    return true;
}

bool writeSceneResources(const std::string& path)
{
    std::ofstream file(path, std::ios::binary);
    file << engine::SceneResources::shared().learntText();
    return static_cast<bool>(file.flush());
}

} // namespace

int main(int argc, char** argv)
{
    Arguments args;
    if (!parseArguments(argc, argv, args))
    {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string source, error;
    std::vector<host::ScenarioCommand> commands;
    if (!readScript(args.script, source))
    {
        std::fprintf(stderr, "quillon-headless: cannot read script %s\n", args.script.c_str());
        return 2;
    }
    if (!host::parseScenarioScript(source, commands, error))
    {
        std::fprintf(stderr, "quillon-headless: %s\n", error.c_str());
        return 2;
    }
    host::TraceWriter trace(args.trace);
    if (!trace.isOpen())
    {
        std::fprintf(stderr, "quillon-headless: cannot write trace %s\n", args.trace.c_str());
        return 2;
    }
    host::HeadlessHost game;
    if (!game.start(args.options))
    {
        std::fputs("quillon-headless: no OpenGL ES context could be made\n", stderr);
        return 1;
    }
    bool ok = host::ScenarioRunner(game).run(commands);
    game.shutdown();
    if (!args.sceneResources.empty() && !writeSceneResources(args.sceneResources))
    {
        std::fprintf(stderr, "quillon-headless: cannot write %s\n", args.sceneResources.c_str());
        return 1;
    }
    return ok ? 0 : 1;
}
