// quillon-headless: runs the game from launch with a script of timed input and writes a trace.

#include "engine/resources/SceneResources.h"
#include "hosts/commandline/CommandLine.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/ScenarioRunner.h"
#include "hosts/headless/ScenarioScript.h"
#include "hosts/headless/TraceWriter.h"
#include "hosts/native/ResourceFolder.h"

#include <cstdio>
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

// The parser holds references into the argument struct and writes through them when parse() runs,
// so the struct has to outlive the returned object.
host::CommandLine commandLine(Arguments& a)
{
    host::CommandLine line("quillon-headless", "Runs the game from launch with a script of timed input (one command a "
                                               "line) and writes a trace of what it did, as JSON lines.");
    line.addText("script", "FILE", "the script; - for standard input (the default)", a.script);
    line.addText("trace", "FILE", "the trace; - for standard output (the default)", a.trace);
    line.addUnsigned("seed", "N", "seed of the one random source", a.options.seed);
    line.addText("resources", "DIR", "the game's pictures, sounds and particle files", a.options.resourceDir);
    line.addText("writable", "DIR", "the per-user writable folder", a.options.writableDir);
    line.addText("analytics-endpoint", "BASE", "where analytics hits go (\"/collect?...\" is appended)",
                 a.options.analyticsEndpoint);
    line.addText("analytics-property", "ID", "the analytics property id; naming one turns hits on (no corner asks)",
                 a.options.analyticsProperty);
    line.addFlag("no-preload", "decode no picture or sound ahead in the background", a.options.preload, false);
    line.addSize("window", "the frame's size in pixels (default 768x1024), the scene drawn to its edges",
                 a.options.windowWidth, a.options.windowHeight);
    line.addText("scene-resources", "FILE", "write which files each scene read, in the scene resource list's form",
                 a.sceneResources);
    line.addFlag("draw-every-frame", "draw every frame as a window host does, not only for screenshots",
                 a.options.drawEveryFrame);
    line.addFlag("full-redraw", "draw every frame whole instead of only what changed (the pictures are the same)",
                 a.options.fullRedraw);
    line.addText("frame-hashes", "FILE", "draw every frame and write a line \"FRAME HASH\" of each picture",
                 a.options.frameHashes);
    return line;
}

// Reads the whole script before anything is parsed, so standard input must reach its end before
// the game starts. False means only that the file could not be opened; an empty script gives an
// empty source, which parses to no commands.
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
    // One check covers every failure: a file that did not open, a failed write or a failed flush
    // leaves the stream in a failed state, which converts to false.
    return static_cast<bool>(file.flush());
}

} // namespace

// Exits with 2 for a script that cannot be read or parsed or a trace that cannot be opened, and
// with 1 for an unusable resource folder, no graphics context, a failed command or an unwritten
// resource list. Messages go to standard error because standard output may be carrying the trace.
int main(int argc, char** argv)
{
    Arguments args;
    if (std::optional<int> done = commandLine(args).parse(argc, argv))
        return *done;
    if (!host::settleResourceFolder(args.options.resourceDir, "quillon-headless", QUILLON_RESOURCES_FROM_BIN))
        return 1;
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
    // Opening truncates a named file, so this waits until the script has parsed: a malformed
    // script leaves an earlier trace alone. It stands before the host so that the sink is in place
    // during start(), and, being declared first, it is destroyed after the host.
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
    // A failed command does not stop the run; shutdown and the resource list still follow, and the
    // failure shows in the exit code.
    bool ok = host::ScenarioRunner(game).run(commands);
    game.shutdown();
    if (!args.sceneResources.empty() && !writeSceneResources(args.sceneResources))
    {
        std::fprintf(stderr, "quillon-headless: cannot write %s\n", args.sceneResources.c_str());
        return 1;
    }
    return ok ? 0 : 1;
}
