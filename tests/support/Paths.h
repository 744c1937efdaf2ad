#pragma once

#include <string>

namespace testsupport
{

/// The built runtime resources.
std::string resourceDir();
/// tests/ in the source tree (fixtures, scenario scripts).
std::string testSourceDir();
/// The scenario runner executable.
std::string headlessExecutable();
/// A new empty folder under the system's temporary folder.
std::string makeTempDir(const std::string& prefix);

} // namespace testsupport
