#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench
{

/// What one drawn frame cost and drew.
struct FrameSample
{
    double ms = 0;
    double drawMs = 0; // of `ms`, from the start of drawing to the end of the GPU's work
    std::uint32_t drawCalls = 0;
    double coveredPixels = 0;
    double damagedFraction = 0; // of the window, drawn again (0 when the frame drew nothing)
    bool tap = false;           // input (a touch or the back key) was delivered in the frame
};

/// The frame that builds a scene: the one in which the game makes it and the director starts
/// showing it (by itself or as the first frame of a transition).
struct SceneEntry
{
    std::uint64_t frame = 0;
    std::string from;
    FrameSample sample;
};

struct SceneRecord
{
    std::vector<FrameSample> staticFrames; // frames with this scene alone on screen, no input
    std::vector<FrameSample> tapFrames;    // frames with this scene alone on screen and input
    std::vector<SceneEntry> entries;       // in the order of the script; the first is cold
};

struct TransitionRecord
{
    std::string from, to, name;
    double durationSeconds = 0;
    std::uint64_t buildFrame = 0;
    std::vector<FrameSample> frames; // the frames after the building one, until the change ends
};

/// Sorts a replayed session's frames into scenes, scene entries and transitions, as the
/// director's scene changes announce them.
class FrameLog
{
public:
    /// A scene change reported during the frame being run.
    void sceneChanged(const std::string& from, const std::string& to, const std::string& transition,
                      double durationSeconds);
    /// The frame just run and drawn; `runningScene` is the class name of what shows alone, or
    /// empty while a transition runs.
    void frameDone(std::uint64_t frame, const FrameSample& sample, const std::string& runningScene);

    /// Takes, frame by frame, the faster of this log's and `other`'s time, `other` being a
    /// replay of the same script (the headless game runs frame-exact, so frame k is the same work
    /// in both): what remains is the game's own cost, not what other processes took meanwhile.
    /// False, changing nothing, when the two logs do not have the same frames.
    bool keepFasterOf(const FrameLog& other);

    const std::map<std::string, SceneRecord>& getScenes() const { return m_scenes; }
    const std::vector<std::string>& getSceneOrder() const { return m_order; }
    const std::vector<TransitionRecord>& getTransitions() const { return m_transitions; }

private:
    SceneRecord& scene(const std::string& name);

    std::map<std::string, SceneRecord> m_scenes;
    std::vector<std::string> m_order; // scene names in the order first shown
    std::vector<TransitionRecord> m_transitions;
    bool m_changePending = false;
    bool m_inTransition = false;
    std::string m_pendingFrom, m_pendingTo, m_pendingTransition;
    double m_pendingDuration = 0;
};

/// Median, 99th percentile (nearest rank) and maximum of frame times.
struct Spread
{
    double median = 0, p99 = 0, max = 0;
};
Spread spreadOf(const std::vector<FrameSample>& frames);
/// The mean of a quantity of the frames.
double meanOf(const std::vector<FrameSample>& frames, double FrameSample::*field);
/// The median of another quantity of the frames.
double medianOf(const std::vector<FrameSample>& frames, double FrameSample::*field);
double medianDrawCalls(const std::vector<FrameSample>& frames);

} // namespace bench
