// quillon: the game in a desktop window.

#include "hosts/desktop/DesktopHost.h"
#include "hosts/native/WindowSize.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace
{

const char* kUsage = "usage: quillon [--resources DIR] [--writable DIR] [--seed N] [--window WxH] [--verbose]\n"
                     "               [--trace FILE] [--frames N --screenshot FILE] [--fixed-step]\n";

bool parseArguments(int argc, char** argv, host::DesktopOptions& options)
{
    options.resourceDir = QUILLON_DEFAULT_RESOURCES;
    for (int i = 1; i < argc; ++i)
    {
        std::string flag = argv[i];
        if (flag == "--fixed-step" || flag == "--verbose")
        {
            (flag == "--verbose" ? options.verbose : options.fixedStep) = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        std::string value = argv[++i];
        if (flag == "--resources")
            options.resourceDir = value;
        else if (flag == "--writable")
            options.writableDir = value;
        else if (flag == "--frames")
            options.frameLimit = std::atoi(value.c_str());
        else if (flag == "--screenshot")
            options.screenshot = value;
        else if (flag == "--seed")
            options.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (flag == "--trace")
            options.tracePath = value;
        else if (flag == "--window")
        {
            if (!host::parseWindowSize(value, options.windowWidth, options.windowHeight))
                return false;
        }
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    host::DesktopOptions options;
    if (!parseArguments(argc, argv, options))
    {
        std::fputs(kUsage, stderr);
        return 2;
    }
    host::DesktopHost game;
    if (!game.start(options))
    {
        // The log file is not where a player looks: say why the window did not open.
        std::fprintf(stderr, "quillon: %s (more in %s)\n", game.getLog().getLastError().c_str(),
                     game.getLog().getPath().c_str());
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
