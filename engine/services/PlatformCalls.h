#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace engine
{

/// One argument passed to a platform method.
using PlatformArgument = std::variant<int, std::string>;

/// Calls static methods of the platform side by class name, method name and signature (the
/// mobile platform's naming, e.g. "com/example/App", "show", "()V"). Each host registers the
/// methods it offers; a call that finds no handler does nothing. Every call is fire-and-forget
/// and is recorded in the trace, handled or not.
class PlatformCalls
{
public:
    using Handler = std::function<void(const std::vector<PlatformArgument>&)>;

    static PlatformCalls& getInstance();

    /// Registers (or replaces) the handler of one static method.
    void registerStaticMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                              Handler handler);
    void unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                const std::string& signature);
    void unregisterAll();
    bool hasStaticMethod(const std::string& className, const std::string& methodName,
                         const std::string& signature) const;

    /// Runs the registered handler and returns true; returns false, doing nothing, when none is
    /// registered under exactly this class, method and signature.
    bool callStaticMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                          const std::vector<PlatformArgument>& arguments = {});

private:
    using Key = std::tuple<std::string, std::string, std::string>;

    mutable std::mutex m_mutex;
    std::map<Key, Handler> m_handlers;
};

} // namespace engine
