// The game itself, measured: replays a committed play script through every scene from launch,
// drawing every frame, and reports for each scene its static frames (time, draw calls, covered
// area against the fill floor), the frame that builds it (first and second entry), and for each
// scene change of the script the frames of its transition.
//
// Usage: scene_bench [--script FILE] [--json FILE] [--runs N] [--primed] [--no-list] [--resources DIR] [--seed N]
//                    [--window WxH]
// The default script is bench/scene/scenes.play. The session is played N times (default 3), each
// from launch with nothing cached; as the headless game is frame-exact, every frame is the same
// work in each run, and the fastest of its N times is kept, which leaves out what other processes
// on the machine cost meanwhile. The fill rate is measured in each run, the best kept.
// Each run starts with nothing cached, knowing each scene's files from the list shipped with the
// game, so first entries are preloaded as the game does them; with --no-list a run knows nothing
// of the scenes (first entries decode their pictures as they are built); with --primed a run also
// keeps what each scene read in the run before.
// A frame whose picture the window already shows (the first of a page curl or a move-in) draws
// nothing; it is timed all the same, its drawing part zero.

#include "bench/scene/FillRate.h"
#include "bench/scene/FrameLog.h"
#include "bench/scene/MeasuringRenderer.h"
#include "bench/scene/SceneReport.h"
#include "engine/core/Trace.h"
#include "engine/resources/SceneResources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textures/TextureCache.h"
#include "hosts/commandline/CommandLine.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/ScenarioRunner.h"
#include "hosts/headless/ScenarioScript.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace
{

struct Arguments
{
    std::string script = QUILLON_BENCH_SCRIPT;
    std::string json;
    int runs = 3;
    bool primed = false;
    bool listed = true;
    host::HeadlessOptions options;
};

host::CommandLine commandLine(Arguments& a)
{
    a.options.resourceDir = QUILLON_DEFAULT_RESOURCES;
    a.options.seed = 7;
    host::CommandLine line("scene_bench", "Replays a play script through every scene from launch, drawing every "
                                          "frame, and reports each scene's static, building and transition frames.");
    line.addText("script", "FILE", "the play script (default bench/scene/scenes.play)", a.script);
    line.addText("json", "FILE", "also write every figure here as JSON", a.json);
    line.addInteger("runs", "N", "sessions played, each frame's fastest kept (default 3)", a.runs, 1, 1000);
    line.addFlag("primed", "keep what each scene read in the run before", a.primed);
    line.addFlag("no-list", "know nothing of the scenes' files ahead", a.listed, false);
    line.addText("resources", "DIR", "the game's resources", a.options.resourceDir);
    line.addUnsigned("seed", "N", "seed of the one random source (default 7)", a.options.seed);
    line.addSize("window", "play the session in a frame of this size (default 768x1024)", a.options.windowWidth,
                 a.options.windowHeight);
    return line;
}

std::string fieldText(const std::vector<engine::TraceField>& fields, const std::string& key)
{
    for (const engine::TraceField& f : fields)
        if (f.key == key)
            return f.json.size() >= 2 && f.json.front() == '"' ? f.json.substr(1, f.json.size() - 2) : f.json;
    return {};
}

/// Feeds the director's scene changes into the log (the scenario trace's "scene" events).
void listenForSceneChanges(bench::FrameLog& log)
{
    engine::Trace::setSink(
        [&log](const std::string& type, const std::vector<engine::TraceField>& fields)
        {
            if (type == "scene")
                log.sceneChanged(fieldText(fields, "from"), fieldText(fields, "to"), fieldText(fields, "transition"),
                                 std::atof(fieldText(fields, "duration").c_str()));
        });
}

/// A fill sample is taken after every this many frames of the session.
constexpr std::uint64_t FillSampleEvery = 30;

/// Times every frame from before its input to the end of its drawing on the GPU; samples the
/// fill rate between frames into `fill` unless it is null, and notes the pictures decoded ahead.
void timeEveryFrame(host::HeadlessHost& game, bench::MeasuringRenderer& measuring, bench::FrameLog& log,
                    engine::Renderer& gl, bench::FillRate* fill, bench::MemoryPeaks& peaks)
{
    using Clock = std::chrono::steady_clock;
    auto start = std::make_shared<Clock::time_point>();
    auto inputSeen = std::make_shared<std::uint64_t>(0);
    auto tapped = std::make_shared<bool>(false);
    game.setDrawEveryFrame(true);
    game.setFrameHooks(
        [start, inputSeen, tapped, &game]
        {
            *tapped = game.getInputCount() != *inputSeen;
            *inputSeen = game.getInputCount();
            *start = Clock::now();
        },
        [start, tapped, &measuring, &log, &gl, fill, &peaks]
        {
            glFinish();
            engine::Director& director = engine::Director::getInstance();
            bench::FrameSample sample;
            sample.tap = *tapped;
            Clock::time_point end = Clock::now();
            sample.ms = std::chrono::duration<double, std::milli>(end - *start).count();
            // A frame whose picture the window already shows draws nothing at all.
            if (measuring.getFrameBegan() >= *start)
            {
                sample.drawMs = std::chrono::duration<double, std::milli>(end - measuring.getFrameBegan()).count();
                sample.drawCalls = measuring.getDrawCallsLastFrame();
                sample.coveredPixels = measuring.getCoveredPixelsLastFrame();
                sample.damagedFraction = measuring.changedLastFrame() ? measuring.getDamagedFractionLastFrame() : 0;
            }
            engine::Scene* running = director.getRunningScene();
            std::string shown = running && !running->isTransition() ? engine::sceneNameOf(running) : "";
            log.frameDone(director.getFrameCount(), sample, shown);
            peaks.decodedAheadBytes =
                std::max(peaks.decodedAheadBytes,
                         static_cast<double>(engine::TextureCache::getInstance().getDecodedAheadBytes()));
            if (fill && director.getFrameCount() % FillSampleEvery == 0)
                fill->sample(gl);
        });
}

bool loadScript(const std::string& path, std::vector<host::ScenarioCommand>& commands)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    if (!file || !host::parseScenarioScript(text.str(), commands, error))
    {
        std::fprintf(stderr, "scene_bench: cannot use script %s %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

/// Plays the session once from launch, drawing and timing every frame into `log`, each whole
/// (sampling the fill rate between frames into `fillRates`) or, with `fillRates` null, only
/// what changed. Notes the most memory the game's pictures took at once in `peaks` (the fill
/// rate's own picture left out). False when the game cannot start or a command of it fails.
bool playOnce(const Arguments& args, const std::vector<host::ScenarioCommand>& commands, bench::FrameLog& log,
              std::vector<double>* fillRates, bench::MemoryPeaks& peaks)
{
    listenForSceneChanges(log);
    engine::SceneResources& known = engine::SceneResources::shared();
    if (!args.primed)
        known.clearLearnt();
    if (!args.listed)
        known.parse(std::string()); // an empty shipped list, kept for the run
    host::HeadlessHost game;
    host::HeadlessOptions options = args.options;
    options.fullRedraw = fillRates != nullptr;
    if (!game.start(options))
    {
        std::fputs("scene_bench: no OpenGL ES context could be made\n", stderr);
        return false;
    }
    engine::Director& director = engine::Director::getInstance();
    engine::Renderer* gl = director.getRenderer();
    std::unique_ptr<bench::FillRate> fill;
    if (fillRates)
        fill = std::make_unique<bench::FillRate>(*fillRates);
    bench::MeasuringRenderer measuring(*gl);
    measuring.setFramePixels(
        engine::Size(static_cast<float>(args.options.windowWidth), static_cast<float>(args.options.windowHeight)));
    measuring.setFrameViewport(director.getView().getViewport(), director.getWinSize());
    director.setRenderer(&measuring);
    timeEveryFrame(game, measuring, log, *gl, fill.get(), peaks);
    engine::Texture2D::resetPeakBytes();
    bool ok = host::ScenarioRunner(game).run(commands);
    // The fill picture and the headless frame live through the whole session: the peak is the
    // game's and theirs. The frame is counted apart, as the window's surface it stands in for.
    std::size_t surface = game.getWindowSurfaceBytes();
    std::size_t others = surface + (fill ? fill->getTextureBytes() : 0);
    peaks.textureBytes = std::max(peaks.textureBytes, static_cast<double>(engine::Texture2D::getPeakBytes() - others));
    peaks.windowSurfaceBytes = static_cast<double>(surface);
    game.setFrameHooks({}, {});
    fill.reset();
    director.setRenderer(gl);
    game.shutdown();
    engine::Trace::setSink({});
    if (!ok)
        std::fputs("scene_bench: a command of the script failed\n", stderr);
    return ok;
}

/// Plays the session `args.runs` times (see playOnce), each frame's fastest time kept in `best`.
bool playFastest(const Arguments& args, const std::vector<host::ScenarioCommand>& commands, bench::FrameLog& best,
                 std::vector<double>* fillRates, bench::MemoryPeaks& peaks)
{
    for (int run = 0; run < args.runs; ++run)
    {
        bench::FrameLog log;
        if (!playOnce(args, commands, log, fillRates, peaks))
            return false;
        if (run == 0)
            best = log;
        else if (!best.keepFasterOf(log))
        {
            std::fputs("scene_bench: a replay did not run the same frames; the headless game is not deterministic\n",
                       stderr);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Arguments args;
    std::vector<host::ScenarioCommand> commands;
    if (std::optional<int> done = commandLine(args).parse(argc, argv))
        return *done;
    if (!loadScript(args.script, commands))
        return 2;
    std::vector<double> fillRates;
    bench::MemoryPeaks peaks;
    // Every frame keeps its fastest of the runs, drawn whole and (for the share of the window
    // each frame draws again, and what that costs) drawing only what changed alike.
    bench::FrameLog best, partial;
    if (!playFastest(args, commands, best, &fillRates, peaks) || !playFastest(args, commands, partial, nullptr, peaks))
        return 1;
    bench::SceneReport report(best, partial, bench::medianRate(fillRates), args.options.windowWidth,
                              args.options.windowHeight, peaks);
    report.printTable(stdout);
    if (!args.json.empty())
    {
        std::ofstream out(args.json);
        out << report.toJson();
        if (!out)
        {
            std::fprintf(stderr, "scene_bench: cannot write %s\n", args.json.c_str());
            return 1;
        }
    }
    return 0;
}
