/*
 * Runs the scenario executable through the shell and turns what it leaves behind into something
 * tests can query. The script, trace, error output and list of read resources are files in the
 * caller's work folder; the trace is parsed as one JSON value per line, and the resource list is
 * checked on each run.
 */
#include "tests/support/TraceReader.h"

#include "tests/support/Paths.h"
#include "tests/support/SceneResourcesCheck.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace testsupport
{

TraceReader TraceReader::fromText(const std::string& text)
{
    TraceReader reader;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.empty())
            continue;
        // With exceptions turned off, a bad line yields a discarded value. It marks the reader
        // invalid, but the lines around it are still kept.
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded())
            reader.m_valid = false;
        else
            reader.m_events.push_back(std::move(event));
    }
    return reader;
}

TraceReader TraceReader::fromFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    // A file that cannot be opened reads as empty text, giving a reader with no events that still
    // counts as valid.
    return fromText(buffer.str());
}

std::vector<nlohmann::json> TraceReader::ofType(const std::string& type) const
{
    std::vector<nlohmann::json> found;
    // An event without a "type" compares as an empty string. value() throws on JSON that is not an
    // object.
    for (const auto& event : m_events)
        if (event.value("type", "") == type)
            found.push_back(event);
    return found;
}

std::vector<std::string> TraceReader::logTexts() const
{
    std::vector<std::string> texts;
    for (const auto& event : ofType("log"))
        texts.push_back(event.value("text", ""));
    return texts;
}

std::string readAll(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

RunResult runScenario(const std::string& script, const std::string& workDir, const std::string& extraArguments)
{
    std::string scriptPath = workDir + "/script.txt";
    std::string tracePath = workDir + "/trace.jsonl";
    std::string errPath = workDir + "/stderr.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the runner starts. The work folder must already exist, as opening a file does not
    // create it.
    std::ofstream(scriptPath) << script;
    // Paths are quoted so that spaces survive the shell; extraArguments goes in unquoted and can
    // therefore hold several arguments.
    std::string command = "'" + headlessExecutable() + "' --script '" + scriptPath + "' --trace '" + tracePath +
                          "' --resources '" + resourceDir() + "' --writable '" + workDir + "/writable' " +
                          "--scene-resources '" + workDir + "/scene-resources.txt' " + extraArguments + " 2> '" +
                          errPath + "'";
    int status = std::system(command.c_str());
    RunResult result;
    // The status from system() is encoded: a normal exit with code 3 gives 3, any other ending
    // gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.stderrText = readAll(errPath);
    result.trace = TraceReader::fromFile(tracePath);
    // A failed expectation here is recorded against the calling test, and the result is still
    // returned.
    expectReadsListed(readAll(workDir + "/scene-resources.txt"));
    return result;
}

} // namespace testsupport
