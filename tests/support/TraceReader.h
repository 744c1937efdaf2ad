#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace testsupport
{

/// The lines of a scenario trace, parsed.
class TraceReader
{
public:
    static TraceReader fromFile(const std::string& path);
    static TraceReader fromText(const std::string& text);

    const std::vector<nlohmann::json>& events() const { return m_events; }
    /// Events of one type, in order.
    std::vector<nlohmann::json> ofType(const std::string& type) const;
    /// Texts of the log lines.
    std::vector<std::string> logTexts() const;
    /// False when a line was not valid JSON.
    bool isValid() const { return m_valid; }

private:
    std::vector<nlohmann::json> m_events;
    bool m_valid = true;
};

/// Result of running the scenario runner executable.
struct RunResult
{
    int exitCode = -1;
    std::string stderrText;
    TraceReader trace;
};

/// Runs quillon-headless with `script` (written to a file in `workDir`) and the given extra
/// arguments, and reads its trace.
RunResult runScenario(const std::string& script, const std::string& workDir, const std::string& extraArguments = "");
/// The whole of a file as text (empty when it cannot be read).
std::string readAll(const std::string& path);

} // namespace testsupport
