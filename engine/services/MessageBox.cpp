/*
 * Records each message in the trace, then passes it to the installed backend or the log.
 */
#include "engine/services/MessageBox.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

#include <mutex>

namespace engine
{

namespace
{
std::mutex g_backendMutex;
std::unique_ptr<MessageBoxBackend> g_backend;
} // namespace

void MessageBox::setBackend(std::unique_ptr<MessageBoxBackend> backend)
{
    std::lock_guard<std::mutex> lock(g_backendMutex);
    g_backend = std::move(backend);
}

// The backend runs with the mutex held, so it must not call show or setBackend on the same thread.
void MessageBox::show(const std::string& text, const std::string& title)
{
    Trace::emit("messagebox", {{"title", title}, {"text", text}});
    std::lock_guard<std::mutex> lock(g_backendMutex);
    if (g_backend)
        g_backend->show(text, title);
    else
        log("Message box \"%s\": %s", title.c_str(), text.c_str());
}

} // namespace engine
