#pragma once

#include <string>

namespace host
{

/// The resource folder a program is to run on: `folder` as named on its command line, else the
/// folder in QUILLON_RESOURCES, else the one beside the executable, as an install lays it out
/// (`relativeToExecutable`, such as "../share/quillon") or as the build tree does ("../Resources"):
/// a copied or installed game finds its own resources, not the build's. When the folder is
/// missing, not a folder or unreadable, says so on standard error ("PROGRAM: cannot read the
/// resource folder DIR: why") and returns false: the program stops rather than run without its
/// pictures.
bool settleResourceFolder(std::string& folder, const char* program, const std::string& relativeToExecutable);

} // namespace host
