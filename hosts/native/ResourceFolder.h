#pragma once

#include <string>

namespace host
{

/// Where the game's pictures, sounds and particle files are when no option names the folder:
/// the folder in QUILLON_RESOURCES when that is set, else the one beside the executable, as an
/// install lays it out (`relativeToExecutable`, such as "../share/quillon") or as the build tree
/// does ("../Resources"). A copied or installed game finds its own resources, not the build's.
std::string defaultResourceFolder(const std::string& relativeToExecutable);

/// Why `folder` cannot be read as the resource folder (missing, not a folder, unreadable), in
/// words for the terminal; empty when it can.
std::string resourceFolderProblem(const std::string& folder);

} // namespace host
