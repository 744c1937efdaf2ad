/*
 * Maps the exact triple of class, method and signature to a handler. A mutex guards the map, but
 * handlers run outside it, so they may call back into this class. Lookups need all three strings
 * to match, so one method name can have several handlers that differ by signature.
 */
#include "engine/services/PlatformCalls.h"

#include "engine/core/Trace.h"

namespace engine
{

void PlatformCalls::registerStaticMethod(const std::string& className, const std::string& methodName,
                                         const std::string& signature, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[Key{className, methodName, signature}] = std::move(handler);
}

void PlatformCalls::unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                           const std::string& signature)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.erase(Key{className, methodName, signature});
}

void PlatformCalls::unregisterAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers.clear();
}

bool PlatformCalls::hasStaticMethod(const std::string& className, const std::string& methodName,
                                    const std::string& signature) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_handlers.count(Key{className, methodName, signature}) != 0;
}

// The copy also keeps the handler alive if another thread unregisters it meanwhile, so a handler
// can still run just after its removal.
bool PlatformCalls::callStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const std::vector<PlatformArgument>& arguments)
{
    Handler handler;
    {
        // Copied out so that a handler may register or unregister methods itself.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_handlers.find(Key{className, methodName, signature});
        if (found != m_handlers.end())
            handler = found->second;
    }
    // Emitted before the handler runs, so calls made by the handler appear after this one in the
    // trace.
    Trace::emit("platform", {{"class", className},
                             {"method", methodName},
                             {"signature", signature},
                             {"handled", static_cast<bool>(handler)}});
    // An empty handler that was registered also ends here, although hasStaticMethod reports it.
    if (!handler)
        return false;
    handler(arguments);
    return true;
}

} // namespace engine
