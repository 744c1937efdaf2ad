#include "tests/monkey/MonkeyRun.h"

#include "engine/resources/SceneResources.h"
#include "tests/monkey/MonkeyScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace monkey
{

namespace
{

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Starts the runner with its standard output discarded and its standard error in a file.
/// Everything the child needs is made before the fork: other threads may hold the allocator's lock.
pid_t start(const RunSetup& setup, const std::vector<std::string>& arguments, const std::string& errorPath)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(setup.runner.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child != 0)
        return child;
    int err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = open("/dev/null", O_WRONLY);
    if (err < 0 || null < 0)
        _exit(126);
    dup2(null, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
}

/// Waits for the runner; kills it once the time is up. Returns its wait status, or -1 when killed.
int finish(pid_t child, double timeoutSeconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

/// The part of a sanitizer's report that names the fault and not its circumstances.
std::string sanitizerSignature(const std::string& errors)
{
    std::istringstream lines(errors);
    std::string line;
    while (std::getline(lines, line))
    {
        std::size_t at = line.find(": runtime error:");
        if (at != std::string::npos)
            return "sanitizer: " + line.substr(0, at) + ": runtime error";
        if (line.find("LeakSanitizer has encountered a fatal error") != std::string::npos)
            return "sanitizer: LeakSanitizer fatal error";
        if (line.find("detected memory leaks") != std::string::npos)
            return "sanitizer: leak";
        if (line.rfind("SUMMARY: ", 0) == 0)
            return "sanitizer: " + line.substr(9);
    }
    return {};
}

/// Every line of the trace must be a JSON object; the scenes entered are collected.
std::string checkTrace(const std::string& path, std::set<std::string>& scenes)
{
    std::ifstream in(path);
    if (!in)
        return "trace: not written";
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || !event.contains("type"))
            return "trace: line " + std::to_string(number) + " is not an event";
        if (event["type"] == "scene" && event.contains("to") && event["to"].is_string())
            scenes.insert(event["to"].get<std::string>());
    }
    return {};
}

/// The first file a game scene read that the resource folder's scene list lacks under it, as
/// "unlisted read: SCENE read \"FILE\""; empty when there is none. With QUILLON_SCENE_RESOURCES_OUT=DIR
/// set, the reads are kept in DIR for scripts/scene-resources.sh instead.
std::string checkReads(const std::string& resources, const std::string& readsPath, const std::string& name)
{
    if (const char* folder = std::getenv("QUILLON_SCENE_RESOURCES_OUT"))
    {
        std::error_code ignored;
        std::filesystem::copy_file(readsPath, std::string(folder) + "/read-monkey-" + name + ".txt",
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return {};
    }
    std::vector<std::string> unlisted =
        engine::SceneResources::unlistedReads(readAll(resources + "/scene_resources.txt"), readAll(readsPath));
    return unlisted.empty() ? std::string() : "unlisted read: " + unlisted.front();
}

} // namespace

Verdict runScript(const RunSetup& setup, const std::vector<std::string>& lines, std::uint64_t seed,
                  const std::string& name)
{
    const std::string base = setup.workDir + "/" + name;
    const std::string scriptPath = base + ".txt", tracePath = base + ".jsonl", errorPath = base + ".err",
                      readsPath = base + ".reads";
    const std::string writable = base + "-writable/";
    std::filesystem::create_directories(writable);
    std::ofstream(scriptPath) << joinLines(lines);

    pid_t child = start(setup,
                        {"--script", scriptPath, "--trace", tracePath, "--seed", std::to_string(seed), "--resources",
                         setup.resources, "--writable", writable, "--scene-resources", readsPath},
                        errorPath);
    Verdict verdict;
    int status = child < 0 ? 0 : finish(child, setup.timeoutSeconds);
    verdict.stderrText = readAll(errorPath);
    std::string sanitizer = sanitizerSignature(verdict.stderrText);
    std::string trace = checkTrace(tracePath, verdict.scenes);
    std::string reads = checkReads(setup.resources, readsPath, name + "-" + std::to_string(seed));
    if (child < 0)
        verdict.signature = "cannot start the runner";
    else if (status == -1)
        verdict.signature = "hang";
    else if (!sanitizer.empty())
        verdict.signature = sanitizer;
    else if (WIFSIGNALED(status))
        verdict.signature = "signal " + std::to_string(WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0)
        verdict.signature = "exit " + std::to_string(WEXITSTATUS(status));
    else if (!trace.empty())
        verdict.signature = trace;
    else if (!reads.empty())
        verdict.signature = reads;
    verdict.failed = !verdict.signature.empty();
    if (!verdict.failed || !setup.keepFailedRuns)
    {
        std::error_code ignored;
        for (const std::string& path : {scriptPath, tracePath, errorPath, readsPath, writable})
            std::filesystem::remove_all(path, ignored);
    }
    return verdict;
}

} // namespace monkey
