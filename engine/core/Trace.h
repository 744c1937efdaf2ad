#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine
{

/// One field of a trace event, its value already encoded as JSON.
struct TraceField
{
    std::string key;
    std::string json;

    TraceField(std::string k, const std::string& value);
    TraceField(std::string k, const char* value);
    TraceField(std::string k, bool value);
    TraceField(std::string k, int value);
    TraceField(std::string k, unsigned value);
    TraceField(std::string k, long long value);
    TraceField(std::string k, double value);
};

/// Observable events (scene changes, sounds, volumes, platform calls, HTTP, files written) that
/// the engine and the game report. The headless host writes them as the scenario trace; with no
/// sink installed, emitting costs one branch.
class Trace
{
public:
    using Sink = std::function<void(const std::string& type, const std::vector<TraceField>& fields)>;

    static void setSink(Sink sink);
    static bool isEnabled();
    static void emit(const std::string& type, const std::vector<TraceField>& fields);
};

/// Encodes a string as a JSON string literal, quotes included.
std::string jsonQuote(const std::string& text);

} // namespace engine
