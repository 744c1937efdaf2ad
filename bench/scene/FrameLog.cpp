/*
 * Files a session's frame samples under scenes, scene entries and transitions, and computes the
 * statistics read from those lists. A change is noted by sceneChanged while its frame runs, and
 * the next frameDone takes that frame as the building one, so the announcement must come first.
 * Later samples go to the running transition or to the scene shown alone. Logs of two replays can
 * then be merged with keepFasterOf.
 */
#include "bench/scene/FrameLog.h"

#include <algorithm>
#include <cmath>

namespace bench
{

// A new name joins the order list before operator[] creates its record, so list and map hold the
// same names.
SceneRecord& FrameLog::scene(const std::string& name)
{
    if (!m_scenes.count(name))
        m_order.push_back(name);
    return m_scenes[name];
}

void FrameLog::sceneChanged(const std::string& from, const std::string& to, const std::string& transition,
                            double durationSeconds)
{
    // The frame's sample isn't known yet, so the change waits for frameDone; a second change
    // before that replaces the first.
    m_changePending = true;
    m_pendingFrom = from;
    m_pendingTo = to;
    m_pendingTransition = transition;
    m_pendingDuration = durationSeconds;
}

void FrameLog::frameDone(std::uint64_t frame, const FrameSample& sample, const std::string& runningScene)
{
    if (m_changePending)
    {
        m_changePending = false;
        scene(m_pendingTo).entries.push_back({frame, m_pendingFrom, sample});
        // A change named "none" opens no transition record; the frames after it count as the
        // scene's own.
        m_inTransition = m_pendingTransition != "none";
        if (m_inTransition)
            m_transitions.push_back({m_pendingFrom, m_pendingTo, m_pendingTransition, m_pendingDuration, frame, {}});
        return;
    }
    if (runningScene.empty())
    {
        // Belongs to the newest transition; with none open, the sample is dropped.
        if (m_inTransition)
            m_transitions.back().frames.push_back(sample);
        return;
    }
    m_inTransition = false;
    SceneRecord& shown = scene(runningScene);
    (sample.tap ? shown.tapFrames : shown.staticFrames).push_back(sample);
}

namespace
{
bool sameFrames(const std::vector<FrameSample>& a, const std::vector<FrameSample>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].drawCalls != b[i].drawCalls)
            return false;
    return true;
}

void keepFaster(std::vector<FrameSample>& mine, const std::vector<FrameSample>& other)
{
    // The faster frame's whole sample, so that its split into update and draw stays its own.
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (other[i].ms < mine[i].ms)
            mine[i] = other[i];
}
} // namespace

bool FrameLog::keepFasterOf(const FrameLog& other)
{
    // The comparisons are finished before the first write, so a mismatch leaves this log
    // untouched. Equal orders also mean equal scene names, which the at() calls below rely on.
    if (other.m_order != m_order || other.m_transitions.size() != m_transitions.size())
        return false;
    for (const auto& [name, scene] : m_scenes)
    {
        const SceneRecord& theirs = other.m_scenes.at(name);
        if (!sameFrames(scene.staticFrames, theirs.staticFrames) || !sameFrames(scene.tapFrames, theirs.tapFrames) ||
            scene.entries.size() != theirs.entries.size())
            return false;
    }
    for (std::size_t i = 0; i < m_transitions.size(); ++i)
        if (!sameFrames(m_transitions[i].frames, other.m_transitions[i].frames))
            return false;
    for (auto& [name, scene] : m_scenes)
    {
        const SceneRecord& theirs = other.m_scenes.at(name);
        keepFaster(scene.staticFrames, theirs.staticFrames);
        keepFaster(scene.tapFrames, theirs.tapFrames);
        for (std::size_t i = 0; i < scene.entries.size(); ++i)
            if (theirs.entries[i].sample.ms < scene.entries[i].sample.ms)
                scene.entries[i].sample = theirs.entries[i].sample;
    }
    for (std::size_t i = 0; i < m_transitions.size(); ++i)
        keepFaster(m_transitions[i].frames, other.m_transitions[i].frames);
    return true;
}

Spread spreadOf(const std::vector<FrameSample>& frames)
{
    if (frames.empty())
        return {};
    std::vector<double> ms;
    for (const FrameSample& f : frames)
        ms.push_back(f.ms);
    std::sort(ms.begin(), ms.end());
    auto rank = [&](double q)
    {
        // Nearest rank as a zero-based index: of 10 frames, 0.5 gives ceil(5) - 1 = 4 and 0.99
        // gives ceil(9.9) - 1 = 9, the maximum.
        auto k = static_cast<std::size_t>(std::ceil(q * static_cast<double>(ms.size())));
        return ms[std::min(ms.size() - 1, k == 0 ? 0 : k - 1)];
    };
    return {rank(0.5), rank(0.99), ms.back()};
}

double meanOf(const std::vector<FrameSample>& frames, double FrameSample::*field)
{
    double sum = 0;
    for (const FrameSample& f : frames)
        sum += f.*field;
    return frames.empty() ? 0 : sum / static_cast<double>(frames.size());
}

double medianOf(const std::vector<FrameSample>& frames, double FrameSample::*field)
{
    if (frames.empty())
        return 0;
    std::vector<double> values;
    for (const FrameSample& f : frames)
        values.push_back(f.*field);
    std::sort(values.begin(), values.end());
    // The lower middle of an even count, as in spreadOf: 4 values give index 1.
    return values[(values.size() - 1) / 2];
}

double medianDrawCalls(const std::vector<FrameSample>& frames)
{
    // The counts are integers, which medianOf's pointer to a double member can't reach, so a copy
    // carries them in `ms`.
    std::vector<FrameSample> asMs = frames;
    for (FrameSample& f : asMs)
        f.ms = f.drawCalls;
    return spreadOf(asMs).median;
}

} // namespace bench
