#include "hosts/desktop/AlsaMessages.h"

#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <set>
#include <string>

namespace host
{

namespace
{

// ALSA's error handler, as its header declares it; we take the library at run time (SDL does the
// same), so that the game neither needs ALSA's headers nor fails where it is absent.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void logAlsaMessage(const char*, int, const char* function, int, const char* format, ...)
{
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // ALSA says the same few things again for every device it tries (some eighty lines where
    // there is no sound card); each is worth one line of the log.
    static std::mutex mutex;
    static std::set<std::string> said;
    std::string line = std::string(function ? function : "?") + ": " + text;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!said.insert(line).second)
            return;
    }
    engine::log("ALSA: %s", line.c_str());
}

} // namespace

void routeAlsaMessagesToLog()
{
    // Kept loaded for the life of the process: SDL opens the same library and its handler stays ours.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        return;
    auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(&logAlsaMessage);
}

} // namespace host
