#pragma once

#include <string>

namespace host
{

/// The user's pictures folder, where a saved painting goes: the one named in the desktop's
/// user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), else
/// ~/Pictures. "" when there is no home to find it in.
std::string picturesFolder();

/// The pictures folder as a user-dirs file's text names it ("$HOME" expanded), or "".
std::string picturesFolderFromUserDirs(const std::string& text, const std::string& home);

} // namespace host
