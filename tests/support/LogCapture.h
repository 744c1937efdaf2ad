#pragma once

#include <string>
#include <vector>

namespace testsupport
{

/// Collects the engine's log lines while it lives (errors are prefixed "error: "), then puts the
/// default sink back.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    /// Whether some line contains `text`.
    bool contains(const std::string& text) const;

private:
    std::vector<std::string> m_lines;
};

} // namespace testsupport
