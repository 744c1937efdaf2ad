#pragma once

#include <string>
#include <vector>

namespace weblibs
{

/// What one probe build prints for `command` on a file holding `input`.
struct ProbeOutputs
{
    std::string real; ///< built on the real libraries
    std::string ours; ///< built on the web build's implementation
};

ProbeOutputs runProbes(const std::string& command, const std::string& input);
ProbeOutputs runProbesOnFile(const std::string& command, const std::string& path);

/// The bytes of a file, empty when it cannot be read.
std::vector<unsigned char> readBytes(const std::string& path);

} // namespace weblibs
