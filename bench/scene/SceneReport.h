#pragma once

#include "bench/scene/FrameLog.h"

#include <cstdio>
#include <string>

namespace bench
{

/// The scene benchmark's findings: per scene, per scene entry and per transition, each set
/// against the fill rate and against the static frames of the scenes involved.
class SceneReport
{
public:
    SceneReport(const FrameLog& log, double fillMegapixelsPerSecond, int windowWidth, int windowHeight)
        : m_log(log), m_fill(fillMegapixelsPerSecond), m_window(double(windowWidth) * windowHeight),
          m_windowWidth(windowWidth), m_windowHeight(windowHeight)
    {
    }

    void printTable(std::FILE* out) const;
    /// The JSON document (`--json`): fill rate, scenes by class name, transitions in order.
    std::string toJson() const;

private:
    double staticMedian(const std::string& scene) const;
    double fillFloorMs(const SceneRecord& scene) const;
    void printScenes(std::FILE* out) const;
    void printEntries(std::FILE* out) const;
    void printTransitions(std::FILE* out) const;

    const FrameLog& m_log;
    double m_fill;
    double m_window;
    int m_windowWidth, m_windowHeight;
};

} // namespace bench
