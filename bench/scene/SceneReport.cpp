/*
 * Turns two frame logs of a session into a text report or a JSON document. The main log gives the
 * times, draw calls and covered area; the partial one, drawn with only the changes, gives the
 * damaged share, the partial times and the page curl figure. Times are mostly set against a
 * scene's static median, which staticMedian looks up by name. Both outputs share these helpers, so
 * a change to one of them shows in the table and in the JSON alike. Nothing here alters the logs.
 */
#include "bench/scene/SceneReport.h"

#include "engine/core/WorkerThreads.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace bench
{

namespace
{
using nlohmann::json;

json spreadJson(const Spread& s)
{
    // A braced list whose elements are pairs starting with a string becomes a JSON object, not an
    // array.
    return {{"median", s.median}, {"p99", s.p99}, {"max", s.max}};
}

double ratio(double value, double base)
{
    // Without a base, such as a scene that has no static frames, the ratio is 0 rather than
    // infinite or NaN.
    return base > 0 ? value / base : 0;
}

/// The building frame of the first entry (nothing of the scene cached yet) and of the second.
const SceneEntry* entryAt(const SceneRecord& scene, std::size_t index)
{
    // The pointer leads into the scene's own vector and is null when the scene was entered fewer
    // times; entryJson and cell both handle that.
    return index < scene.entries.size() ? &scene.entries[index] : nullptr;
}

json entryJson(const SceneEntry* entry)
{
    // A missing entry is written as null, so that it can't be mistaken for a frame of 0 ms.
    return entry ? json(entry->sample.ms) : json(nullptr);
}

std::string cell(const SceneEntry* entry, double staticMs)
{
    char text[32];
    // The placeholder is 14 characters wide, like a usual formatted cell, which keeps the column
    // aligned. An entry of 10 ms over a static median of 4 ms reads " 10.00 ( 2.5x)".
    if (!entry)
        return "      -       ";
    std::snprintf(text, sizeof text, "%6.2f (%4.1fx)", entry->sample.ms, ratio(entry->sample.ms, staticMs));
    return text;
}
} // namespace

const std::vector<FrameSample>& SceneReport::partialFrames(const std::string& scene) const
{
    // The function returns a reference, so the empty list for a scene absent from the partial log
    // must outlive the call.
    static const std::vector<FrameSample> none;
    auto found = m_partial.getScenes().find(scene);
    return found == m_partial.getScenes().end() ? none : found->second.staticFrames;
}

double SceneReport::staticMedian(const std::string& scene) const
{
    // Uses find and not at, because a transition can name a scene that has no record; its median
    // is then 0, and ratio turns that into 0 as well.
    auto found = m_log.getScenes().find(scene);
    return found == m_log.getScenes().end() ? 0 : spreadOf(found->second.staticFrames).median;
}

double SceneReport::fillFloorMs(const SceneRecord& scene) const
{
    // A million pixels a second is 1000 pixels a millisecond, hence the factor. Two screens of
    // 768x1024 are 1572864 pixels; at 1000 Mpx/s they take about 1.57 ms. Without a measured rate
    // the floor is 0.
    return m_fill > 0 ? medianOf(scene.staticFrames, &FrameSample::coveredPixels) / (m_fill * 1000.0) : 0;
}

void SceneReport::printTable(std::FILE* out) const
{
    std::fprintf(out, "scene_bench: fill rate %.0f Mpx/s (textured, blended); ms per frame, drawn to %dx%d\n\n", m_fill,
                 m_windowWidth, m_windowHeight);
    printScenes(out);
    std::fprintf(out, "\n");
    printEntries(out);
    std::fprintf(out, "\n");
    printTransitions(out);
    std::fprintf(out, "\n");
    printTapFrames(out);
    std::fprintf(out, "\n");
    printGoals(out);
}

void SceneReport::printTapFrames(std::FILE* out) const
{
    std::fprintf(out, "%-16s %6s %7s %7s %8s\n", "tap frames", "frames", "median", "max", "max x st");
    for (const std::string& name : m_log.getSceneOrder())
    {
        const SceneRecord& scene = m_log.getScenes().at(name);
        // A scene without input gives an empty list, for which the spread is zero, so its row is
        // still printed.
        Spread s = spreadOf(scene.tapFrames);
        std::fprintf(out, "%-16s %6zu %7.2f %7.2f %8.2f\n", name.c_str(), scene.tapFrames.size(), s.median, s.max,
                     ratio(s.max, staticMedian(name)));
    }
    std::fprintf(out, "(frames with a touch or the back key, the scene alone on screen; scene changes are the\n"
                      " building frames and transitions above)\n");
}

double SceneReport::worstInputRatio(std::string& where) const
{
    // Starts at 0 and is replaced only by a greater ratio: on a tie the first frame found stays,
    // and with no usable ratio `where` is left as the caller passed it.
    double worst = 0;
    auto consider = [&](double ms, const std::string& scene, const std::string& what)
    {
        // A scene without static frames has the ratio 0 here and so can't become the worst.
        double r = ratio(ms, staticMedian(scene));
        if (r > worst)
            worst = r, where = what;
    };
    for (const std::string& name : m_log.getSceneOrder())
    {
        const SceneRecord& scene = m_log.getScenes().at(name);
        for (const FrameSample& f : scene.tapFrames)
            consider(f.ms, name, "a tap in " + name);
        for (const SceneEntry& e : scene.entries)
            if (!e.from.empty()) // the launch builds everything at once, before any frame is shown
                consider(e.sample.ms, name, "building " + name + " from " + e.from);
    }
    for (const TransitionRecord& t : m_log.getTransitions())
        for (const FrameSample& f : t.frames)
        {
            // Both scenes may be drawn during a transition, so its frames are set against the
            // costlier one. With medians of 4 and 6 ms, a frame of 12 ms counts as 2x, not 3x.
            std::string costlier = staticMedian(t.from) > staticMedian(t.to) ? t.from : t.to;
            consider(f.ms, costlier, t.name + " " + t.from + " > " + t.to);
        }
    return worst;
}

void SceneReport::printGoals(std::FILE* out) const
{
    // The frame goals are set for the smallest machine, two cores; a run says what it ran on.
    const int cores = engine::usableCoreCount();
    // On more than two cores the verdict is still printed, with this note behind it, since the
    // extra cores may have helped to meet the goal.
    const char* judged = cores <= 2 ? "" : " (the goal is for two cores)";
    std::string where;
    // Must run before the print below, which reads the text it puts into `where`; as an argument
    // of the same call, the order would not be fixed.
    double worst = worstInputRatio(where);
    std::fprintf(out,
                 "goal: every tap, building and transition frame at most 2.5x its scene's static median (on %d "
                 "cores): worst %.2fx (%s) %s%s\n",
                 cores, worst, where.c_str(), worst <= 2.5 ? "met" : "NOT met", judged);
    // Taken from the partial log, unlike the ratio above, which comes from frames drawn whole.
    double curl = worstPartialPageCurl();
    std::fprintf(
        out, "goal: every page curl frame at most 16.7 ms (on %d cores, as the game draws it): worst %.2f ms %s%s\n",
        cores, curl, curl <= 16.7 ? "met" : "NOT met", judged);
    // Megabytes are decimal here: 40 MB means 40000000 bytes, not 40 * 1024 * 1024.
    double mb = m_peaks.textureBytes / 1e6;
    std::fprintf(out,
                 "goal: peak texture memory over the session at most 40 MB: %.1f MB %s (besides, the headless "
                 "frame standing in for the window's surface: %.1f MB)\n",
                 mb, mb <= 40 ? "met" : "NOT met", m_peaks.windowSurfaceBytes / 1e6);
    std::fprintf(out, "(besides, pictures kept decoded in memory until used or first drawn: at most %.1f MB)\n",
                 m_peaks.decodedAheadBytes / 1e6);
}

void SceneReport::printScenes(std::FILE* out) const
{
    std::fprintf(out, "%-16s %6s %7s %7s %7s %6s %8s %7s %6s %8s %7s  %-15s %-15s\n", "scene", "frames", "median",
                 "p99", "max", "calls", "screens", "floor", "x fl", "damaged", "partial", "build cold", "build warm");
    for (const std::string& name : m_log.getSceneOrder())
    {
        const SceneRecord& scene = m_log.getScenes().at(name);
        Spread s = spreadOf(scene.staticFrames);
        // A floor of 0, from a missing fill rate or static list, makes the "x fl" column 0 too.
        double floor = fillFloorMs(scene);
        // The format, its arguments and the header printed above have to stay in the same order
        // and widths; damaged and partial come from the partial log, the rest of the row from the
        // main one.
        std::fprintf(
            out, "%-16s %6zu %7.2f %7.2f %7.2f %6.0f %8.2f %7.2f %6.2f %7.1f%% %7.2f  %-15s %-15s\n", name.c_str(),
            scene.staticFrames.size(), s.median, s.p99, s.max, medianDrawCalls(scene.staticFrames),
            medianOf(scene.staticFrames, &FrameSample::coveredPixels) / m_window, floor, ratio(s.median, floor),
            100 * meanOf(partialFrames(name), &FrameSample::damagedFraction), spreadOf(partialFrames(name)).median,
            cell(entryAt(scene, 0), s.median).c_str(), cell(entryAt(scene, 1), s.median).c_str());
    }
    std::fprintf(out, "(static frames: the scene alone on screen, no input; screens: geometry's covered area /\n"
                      " window, as a whole redraw would fill it; floor: that area at the fill rate; damaged: the\n"
                      " mean share of the window drawn again per frame and partial the static median, drawing\n"
                      " only what changed (the other figures draw every frame whole); build: the frame that\n"
                      " makes the scene, x its static median)\n");
}

void SceneReport::printEntries(std::FILE* out) const
{
    std::fprintf(out, "%-16s %-16s %7s %8s %7s %6s %8s\n", "building frame", "from", "frame", "ms", "update", "draw",
                 "x static");
    // One row for each time a scene was built, grouped by scene in order of first showing, so the
    // frame numbers needn't rise from row to row.
    for (const std::string& name : m_log.getSceneOrder())
        for (const SceneEntry& e : m_log.getScenes().at(name).entries)
            std::fprintf(out, "%-16s %-16s %7llu %8.2f %7.2f %6.2f %8.2f\n", name.c_str(),
                         e.from.empty() ? "(launch)" : e.from.c_str(), static_cast<unsigned long long>(e.frame),
                         e.sample.ms, e.sample.ms - e.sample.drawMs, e.sample.drawMs,
                         ratio(e.sample.ms, staticMedian(name)));
    std::fprintf(out, "(update: input, timers, actions and the scene's making; draw: its drawing, to the GPU's end)\n");
}

void SceneReport::printTransitions(std::FILE* out) const
{
    std::fprintf(out, "%-34s %-16s %6s %7s %7s %7s %8s %8s\n", "transition", "name", "frames", "median", "p99", "max",
                 "max x st", "partial");
    const std::vector<TransitionRecord>& partial = m_partial.getTransitions();
    // The two logs are matched by position, which holds when both replay the same script. A
    // transition the partial log lacks prints 0.00 in the last column.
    for (std::size_t i = 0; i < m_log.getTransitions().size(); ++i)
    {
        const TransitionRecord& t = m_log.getTransitions()[i];
        Spread s = spreadOf(t.frames);
        // The higher of the two medians, the same base that worstInputRatio uses, so the ratios
        // here agree with the one in the goal line.
        double base = std::max(staticMedian(t.from), staticMedian(t.to));
        std::string path = t.from + " > " + t.to;
        std::fprintf(out, "%-34s %-16s %6zu %7.2f %7.2f %7.2f %8.2f %8.2f\n", path.c_str(), t.name.c_str(),
                     t.frames.size(), s.median, s.p99, s.max, ratio(s.max, base),
                     i < partial.size() ? spreadOf(partial[i].frames).max : 0.0);
    }
    std::fprintf(out, "(frames after the building one; max x st: the worst frame against the static median of the\n"
                      " costlier of the two scenes; partial: the worst frame drawing only what changed)\n");
}

double SceneReport::worstPartialPageCurl() const
{
    double worst = 0;
    // Takes the slowest single frame over the page curls of the partial log, and 0 when it has
    // none.
    for (const TransitionRecord& t : m_partial.getTransitions())
        if (t.name == "PageCurl")
            worst = std::max(worst, spreadOf(t.frames).max);
    return worst;
}

std::string SceneReport::toJson() const
{
    // Created as an object so that a log without scenes gives {} and not null. The library sorts
    // the keys by name, so the order of the script is lost here.
    json scenes = json::object();
    for (const std::string& name : m_log.getSceneOrder())
    {
        const SceneRecord& scene = m_log.getScenes().at(name);
        Spread s = spreadOf(scene.staticFrames);
        // An explicit array, for the same reason: no entries must read as [].
        json entries = json::array();
        for (const SceneEntry& e : scene.entries)
            entries.push_back({{"frame", e.frame},
                               {"from", e.from},
                               {"ms", e.sample.ms},
                               {"update_ms", e.sample.ms - e.sample.drawMs},
                               {"draw_ms", e.sample.drawMs},
                               {"ratio_to_static", ratio(e.sample.ms, s.median)}});
        // Static times appear twice, from whole redraws as static_ms and from partial ones as
        // partial_static_ms. A scene missing from the partial log gets zeros for the latter and
        // for the damaged fraction.
        scenes[name] = {
            {"static_ms", spreadJson(s)},
            {"static_frames", scene.staticFrames.size()},
            {"draw_calls", medianDrawCalls(scene.staticFrames)},
            {"covered_screens", medianOf(scene.staticFrames, &FrameSample::coveredPixels) / m_window},
            {"damaged_fraction",
             {{"mean", meanOf(partialFrames(name), &FrameSample::damagedFraction)},
              {"median", medianOf(partialFrames(name), &FrameSample::damagedFraction)}}},
            {"partial_static_ms", spreadJson(spreadOf(partialFrames(name)))},
            {"tap_frames", scene.tapFrames.size()},
            {"tap_ms", spreadJson(spreadOf(scene.tapFrames))},
            {"fill_floor_ms", fillFloorMs(scene)},
            {"build_frame_ms", {{"cold", entryJson(entryAt(scene, 0))}, {"warm", entryJson(entryAt(scene, 1))}}},
            {"entries", entries}};
    }
    json transitions = json::array();
    for (const TransitionRecord& t : m_log.getTransitions())
    {
        Spread s = spreadOf(t.frames);
        double base = std::max(staticMedian(t.from), staticMedian(t.to));
        // The single frame times are kept beside the spread, in playing order, so that it can be
        // seen where in the transition a slow frame falls; index k of both arrays is the same
        // frame.
        json each = json::array(), eachDraw = json::array();
        for (const FrameSample& f : t.frames)
        {
            each.push_back(f.ms);
            eachDraw.push_back(f.drawMs);
        }
        transitions.push_back({{"from", t.from},
                               {"to", t.to},
                               {"name", t.name},
                               {"duration", t.durationSeconds},
                               {"build_frame", t.buildFrame},
                               {"frames", t.frames.size()},
                               {"frame_ms", spreadJson(s)},
                               {"max_ratio_to_static", ratio(s.max, base)},
                               {"each_frame_ms", each},
                               {"each_frame_draw_ms", eachDraw}});
    }
    // Memory sizes stay in bytes here, while printGoals divides them by a million, and the fill
    // rate stays in millions of pixels a second.
    json doc = {{"fill_mpx_per_s", m_fill},
                {"peak_texture_bytes", m_peaks.textureBytes},
                {"peak_decoded_ahead_bytes", m_peaks.decodedAheadBytes},
                {"window_surface_bytes", m_peaks.windowSurfaceBytes},
                {"scenes", scenes},
                {"transitions", transitions}};
    return doc.dump(2) + "\n";
}

} // namespace bench
