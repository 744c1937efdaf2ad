// quillon-monkey: random play through the scenario runner. Splits a budget of events into
// scripts, each generated from the seed and its number, runs them a few at a time, and on the
// first failure keeps the script and a copy shrunk to the lines that still fail.

#include "hosts/commandline/CommandLine.h"
#include "tests/monkey/MonkeyRun.h"
#include "tests/monkey/MonkeyScript.h"
#include "tests/monkey/MonkeyShrink.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

// The initial values are the defaults for options that aren't given; commandLine fills in the
// runner and resource paths.
struct Options
{
    std::uint64_t seed = 1;
    long long events = 20000;
    int scriptEvents = 500;
    int jobs = 2;
    bool shrink = true;
    std::string out = "monkey-out";
    std::vector<std::string> expectedScenes;
    monkey::RunSetup setup;
};

// Empty items are dropped: "A,,B," gives A and B, and an empty text gives an empty list.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty())
            items.push_back(item);
    return items;
}

// The options write straight into o, so it must outlive the returned line. The two paths are set
// first, as defaults that --runner and --resources can replace.
host::CommandLine commandLine(Options& o)
{
    o.setup.runner = QUILLON_HEADLESS_EXE;
    o.setup.resources = QUILLON_RESOURCE_DIR;
    host::CommandLine line("quillon-monkey", "Plays the game at random through the scenario runner, a few scripts at "
                                             "a time, and keeps the first script that fails, shrunk.");
    line.addUnsigned("seed", "N", "the run's seed; each script's comes from it and its number", o.seed);
    line.addInteger("events", "N", "how many events in all", o.events, 1, LLONG_MAX);
    line.addInteger("script-events", "N", "events a script", o.scriptEvents, 1, 1000000);
    line.addInteger("jobs", "N", "scripts run at a time", o.jobs, 1, 256);
    line.addText("out", "DIR", "where failures are kept (default monkey-out)", o.out);
    line.addText("runner", "EXE", "the scenario runner", o.setup.runner);
    line.addText("resources", "DIR", "the game's resources", o.setup.resources);
    line.addInteger("timeout", "SECONDS", "the longest a script may run (default 300)", o.setup.timeoutSeconds, 1,
                    86400);
    // Giving the flag stores false, so shrinking is on unless it is turned off.
    line.addFlag("no-shrink", "keep a failing script as it is", o.shrink, false);
    line.addOption("expect-scenes", "NAME,...", "also fail when a run never enters one of these scenes",
                   [&o](const std::string& value)
                   {
                       o.expectedScenes = splitList(value);
                       return std::string();
                   });
    return line;
}

/// Each script's own seed: the run's seed and the script's number, well mixed.
std::uint64_t scriptSeed(std::uint64_t seed, long long index)
{
    // These are the SplitMix64 steps, with unsigned arithmetic wrapping at 2^64. The same seed and
    // number give the same result, so a script can be made again. Without the + 1, seed 0 and
    // script 0 would stay 0 through every step.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(index + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void keep(const std::string& path, const std::vector<std::string>& lines, std::uint64_t seed,
          const std::string& signature)
{
    // The seed goes into the replay line because the runner is given it as well as the script.
    std::ofstream file(path);
    file << "# quillon-monkey failure: " << signature << "\n"
         << "# replay: quillon-headless --script " << path << " --seed " << seed << "\n"
         << monkey::joinLines(lines);
}

struct Failure
{
    // Below 0 means that no script has failed yet.
    long long index = -1;
    std::uint64_t seed = 0;
    std::vector<std::string> lines;
    monkey::Verdict verdict;
};

// Shares the budget of events among worker threads. Workers take script numbers from the atomic
// m_next and watch m_stop without a lock; m_mutex guards the scenes, the event count and the
// failure. report() reads those without locking, which is sound only because run() has joined the
// workers first.
class Campaign
{
public:
    explicit Campaign(const Options& options) : m_o(options)
    {
        // Rounds up so that a remainder gets a script of its own: 1200 events at 500 a script give
        // (1200 + 499) / 500 = 3. scriptEvents must not be 0, which the option's lower limit of 1
        // ensures.
        m_scripts = (m_o.events + m_o.scriptEvents - 1) / m_o.scriptEvents;
    }

    int run()
    {
        std::filesystem::create_directories(m_o.out);
        // Set before the threads start, since they read m_o without a lock.
        m_o.setup.workDir = std::filesystem::absolute(m_o.out).string();
        std::vector<std::thread> workers;
        for (int j = 0; j < m_o.jobs; ++j)
            workers.emplace_back([this] { work(); });
        for (std::thread& worker : workers)
            worker.join();
        return report();
    }

private:
    void work()
    {
        // The atomic increment hands each number to one worker only. m_stop is looked at between
        // scripts, so a script already running is finished and still counted.
        for (long long i = m_next++; i < m_scripts && !m_stop; i = m_next++)
        {
            // The last script takes what is left: of 1200 events at 500 a script, script 2 gets
            // min(500, 1200 - 1000) = 200.
            long long events = std::min<long long>(m_o.scriptEvents, m_o.events - i * m_o.scriptEvents);
            std::uint64_t seed = scriptSeed(m_o.seed, i);
            std::vector<std::string> lines = monkey::generateScript(seed, static_cast<int>(events), m_o.setup.workDir);
            monkey::Verdict verdict = monkey::runScript(m_o.setup, lines, seed, "script-" + std::to_string(i));
            // Locked only after the script has run; held any earlier, it would make the workers
            // run one at a time.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_scenes.insert(verdict.scenes.begin(), verdict.scenes.end());
            m_eventsRun += events;
            // Other scripts may fail before their workers see m_stop. The first to get the lock is
            // kept, which need not be the one with the lowest number.
            if (verdict.failed && m_failure.index < 0)
            {
                m_failure = Failure{i, seed, lines, verdict};
                m_stop = true;
            }
        }
    }

    int report()
    {
        std::string scenes;
        for (const std::string& scene : m_scenes)
            scenes += (scenes.empty() ? "" : ", ") + scene;
        // Workers also take numbers past the end before they quit, so the count is capped: 3
        // scripts and 2 workers without a failure leave m_next at 5.
        std::printf("monkey: seed %llu, %lld events in %lld scripts; scenes entered: %s\n",
                    static_cast<unsigned long long>(m_o.seed), m_eventsRun, std::min(m_next.load(), m_scripts),
                    scenes.c_str());
        // A failure comes before the scene check, since it stops the run early and scenes may be
        // missing for that reason alone.
        if (m_failure.index >= 0)
            return reportFailure();
        std::vector<std::string> missing;
        for (const std::string& scene : m_o.expectedScenes)
            if (!m_scenes.count(scene))
                missing.push_back(scene);
        for (const std::string& scene : missing)
            std::printf("monkey: scene %s was never entered\n", scene.c_str());
        std::printf("monkey: %s\n", missing.empty() ? "no failures" : "some scenes were not reached");
        // 3 sets unreached scenes apart from a failed script, for which reportFailure returns 1.
        return missing.empty() ? 0 : 3;
    }

    int reportFailure()
    {
        const Failure& f = m_failure;
        std::string name = m_o.setup.workDir + "/failure-" + std::to_string(f.seed);
        // Written before shrinking starts, so the full script is there even if shrinking is cut
        // short.
        keep(name + ".txt", f.lines, f.seed, f.verdict.signature);
        std::printf("monkey: script %lld failed: %s\n%s\nmonkey: kept %s.txt\n", f.index, f.verdict.signature.c_str(),
                    f.verdict.stderrText.substr(0, 4000).c_str(), name.c_str());
        if (m_o.shrink)
        {
            monkey::RunSetup quiet = m_o.setup;
            // Makes runScript delete the files of failing tries too; m_o itself keeps its setting.
            quiet.keepFailedRuns = false;
            auto stillFails = [&](const std::vector<std::string>& lines)
            {
                monkey::Verdict v = monkey::runScript(quiet, lines, f.seed, "shrink");
                // Dropping lines can bring out a different failure, so the signature must match as
                // well, or shrinking could drift to another fault. The seed stays the same, so
                // only the lines differ between tries.
                return v.failed && v.signature == f.verdict.signature;
            };
            std::vector<std::string> shrunk = monkey::shrinkScript(f.lines, stillFails);
            keep(name + ".min.txt", shrunk, f.seed, f.verdict.signature);
            std::printf("monkey: shrunk to %zu of %zu lines: %s.min.txt\n", shrunk.size(), f.lines.size(),
                        name.c_str());
        }
        return 1;
    }

    Options m_o;
    long long m_scripts = 0;
    std::atomic<long long> m_next{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::set<std::string> m_scenes;
    long long m_eventsRun = 0;
    Failure m_failure;
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    // Tests whether there is an exit code, not its value, so the 0 after --help also ends the
    // program here. Otherwise options is filled in, and Campaign takes its own copy.
    if (std::optional<int> done = commandLine(options).parse(argc, argv))
        return *done;
    return Campaign(options).run();
}
