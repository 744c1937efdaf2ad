/*
 * Runs the same command on the same input through two probe programs and returns both outputs for
 * comparison. Input given as bytes goes through a temporary file that lasts until both have
 * finished. Failures come back as text in the output, not as exceptions.
 */
#include "tests/weblibs/ProbeRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace weblibs
{

namespace
{

std::string run(const char* probe, const std::string& command, const std::string& path)
{
    // The command is left unquoted, so it may hold several words; the two paths are quoted.
    std::string line = std::string("'") + probe + "' " + command + " '" + path + "'";
    std::FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return "cannot run " + line;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    int status = pclose(pipe);
    // This is the raw wait status, so on common Unix systems an exit code of 1 shows as 256.
    return status == 0 ? out : out + "\n(exit status " + std::to_string(status) + ")";
}

} // namespace

ProbeOutputs runProbesOnFile(const std::string& command, const std::string& path)
{
    return {run(WEBLIBS_PROBE_REAL, command, path), run(WEBLIBS_PROBE_OURS, command, path)};
}

ProbeOutputs runProbes(const std::string& command, const std::string& input)
{
    // ctest runs the cases in parallel processes: each needs a file of its own.
    static int count = 0;
    std::string path =
        testing::TempDir() + "weblibs_probe_input_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
    // The temporary stream closes with this statement, so the probes see the whole input.
    std::ofstream(path, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));
    ProbeOutputs outputs = runProbesOnFile(command, path);
    std::remove(path.c_str());
    return outputs;
}

std::vector<unsigned char> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators skip no whitespace, so every byte is kept; an unreadable file gives
    // an empty vector.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace weblibs
