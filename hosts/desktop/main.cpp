// quillon: the game in a desktop window.

#include "hosts/commandline/CommandLine.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/native/ResourceFolder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace
{

host::CommandLine commandLine(host::DesktopOptions& o)
{
    host::CommandLine line("quillon", "Plays the children's doctor game in a window. F11 or Alt+Enter toggles full "
                                      "screen; F1 opens the grown-ups' corner.");
    line.addText("resources", "DIR", "the game's pictures, sounds and particle files", o.resourceDir);
    line.addText("writable", "DIR", "the per-user folder for the log, settings and paintings", o.writableDir);
    line.addUnsigned("seed", "N", "seed of the one random source (0: from the clock)", o.seed);
    line.addSize("window", "open the window at this size", o.windowWidth, o.windowHeight);
    line.addFlag("fullscreen", "start in full screen", o.fullscreen);
    line.addFlag("verbose", "also show the log lines on the terminal", o.verbose);
    line.addText("trace", "FILE", "write the trace, log lines included, here instead of the log file", o.tracePath);
    line.addInteger("frames", "N", "run N frames, then end (for tests)", o.frameLimit, 1, INT_MAX);
    line.addText("screenshot", "FILE", "write the last frame here as a PNG (for tests)", o.screenshot);
    line.addFlag("fixed-step", "every frame is 1/60 s of game time (for tests)", o.fixedStep);
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    host::DesktopOptions options;
    if (std::optional<int> done = commandLine(options).parse(argc, argv))
        return *done;
    if (!host::settleResourceFolder(options.resourceDir, "quillon", QUILLON_RESOURCES_FROM_BIN))
        return 1;
    host::DesktopHost game;
    if (!game.start(options))
    {
        // The log file is not where a player looks: say why the window did not open (the first
        // error line is on the terminal already).
        const host::DesktopLog& log = game.getLog();
        if (log.getErrorCount() > 1 && !options.verbose)
            std::fprintf(stderr, "quillon: %s\n", log.getLastError().c_str());
        std::fprintf(stderr, "quillon: the game could not start (the log is %s)\n", log.getPath().c_str());
        return 1;
    }
    int code = game.run();
    if (!game.wantsFreshStart())
        return code;
    // A fresh start is a new process, as if the game had just been installed.
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "quillon: cannot start again: %s\n", std::strerror(errno));
    return 1;
}
