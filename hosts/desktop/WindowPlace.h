#pragma once

#include <string>

namespace host
{

/// Where the game's window was and how large, kept between runs in a small text file of the
/// per-user settings folder ("x 120", "y 80", "width 600", "height 800", one a line).
struct WindowPlace
{
    int x = 0, y = 0;
    int width = 0, height = 0; // 0: not known, the window picks its own size
    bool positioned = false;   // x and y are known (else the window is centred)

    bool hasSize() const { return width > 0 && height > 0; }

    /// The place kept in `path`; nothing known when the file is missing or any line is unreadable.
    static WindowPlace load(const std::string& path);
    /// Written through a temporary name, so a crash never leaves half a file. False on failure.
    bool save(const std::string& path) const;
    /// The file in the per-user settings folder: `writableDir` when the command line named one (so
    /// a test run touches nothing of the user's), else $XDG_CONFIG_HOME/quillon, else
    /// ~/.config/quillon.
    static std::string defaultPath(const std::string& writableDir);
};

} // namespace host
