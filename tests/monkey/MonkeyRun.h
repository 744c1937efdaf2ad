#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace monkey
{

/// Where the scenario runner is and what it runs with.
struct RunSetup
{
    std::string runner;          // the quillon-headless executable
    std::string resources;       // its resource folder
    std::string workDir;         // scripts, traces and writable folders go here
    double timeoutSeconds = 300; // wall-clock time after which a run counts as hung
    bool keepFailedRuns = true;  // leave a failing run's files for a person to look at
};

/// How one run of a script ended.
struct Verdict
{
    bool failed = false;
    /// What went wrong, stable across runs of the same fault (a shrunk script must keep it):
    /// "exit 1", "signal 11", "hang", "sanitizer: <its summary line>", "trace: <fault>".
    std::string signature;
    /// The runner's standard error, for the report.
    std::string stderrText;
    /// The scenes the trace shows being entered.
    std::set<std::string> scenes;
};

/// Runs `lines` through the scenario runner with `--seed seed`, under the name `name` in the
/// work folder (script, trace, standard error, writable folder). A run passes when the runner
/// exits with 0, reports nothing from a sanitizer, ends within the time limit and writes a
/// trace of valid JSON lines. The files of a passing run are removed, and those of a failing
/// one too unless the setup keeps them.
Verdict runScript(const RunSetup& setup, const std::vector<std::string>& lines, std::uint64_t seed,
                  const std::string& name);

} // namespace monkey
