// quillon: the game in a desktop window.

#include "hosts/desktop/DesktopHost.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

const char* kUsage =
    "usage: quillon [--resources DIR] [--writable DIR] [--seed N] [--frames N --screenshot FILE] [--fixed-step]\n";

bool parseArguments(int argc, char** argv, host::DesktopOptions& options)
{
    options.resourceDir = QUILLON_DEFAULT_RESOURCES;
    for (int i = 1; i < argc; ++i)
    {
        std::string flag = argv[i];
        if (flag == "--fixed-step")
        {
            options.fixedStep = true;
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
        return 1;
    return game.run();
}
