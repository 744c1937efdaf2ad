#pragma once

#include "engine/core/Trace.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace servicestest
{

/// Collects log lines and trace events from every thread while it lives.
class Capture
{
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> lines() const;
    /// Trace events of `type`, each as its fields (values in their JSON form).
    std::vector<std::map<std::string, std::string>> events(const std::string& type) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> m_events;
};

/// Plays the drawing thread: runs the main-thread queue every millisecond until `done` holds or
/// `timeoutSeconds` pass. Returns the number of frames run; `done` is checked on this thread.
int pumpUntil(const std::function<bool()>& done, double timeoutSeconds = 10.0);
/// Runs frames for `seconds`.
int pumpFor(double seconds);

} // namespace servicestest
