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
    /// `log`: the session drawn whole each frame; `partial`: the same drawing only what changed.
    /// The peaks: of the game's textures, and of the preloaded pictures kept decoded in memory.
    SceneReport(const FrameLog& log, const FrameLog& partial, double fillMegapixelsPerSecond, int windowWidth,
                int windowHeight, double peakTextureBytes, double peakDecodedAheadBytes)
        : m_log(log), m_partial(partial), m_fill(fillMegapixelsPerSecond), m_window(double(windowWidth) * windowHeight),
          m_windowWidth(windowWidth), m_windowHeight(windowHeight), m_peakTextureBytes(peakTextureBytes),
          m_peakDecodedAheadBytes(peakDecodedAheadBytes)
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
    void printTapFrames(std::FILE* out) const;
    /// The worst of every tap, building and transition frame against its scene's static median.
    double worstInputRatio(std::string& where) const;
    void printGoals(std::FILE* out) const;
    /// The slowest page curl frame of the run that draws only what changed, as the game does.
    double worstPartialPageCurl() const;

    /// The partial run's static frames of `scene` (empty when it has none).
    const std::vector<FrameSample>& partialFrames(const std::string& scene) const;

    const FrameLog& m_log;
    const FrameLog& m_partial;
    double m_fill;
    double m_window;
    int m_windowWidth, m_windowHeight;
    double m_peakTextureBytes;
    double m_peakDecodedAheadBytes;
};

} // namespace bench
