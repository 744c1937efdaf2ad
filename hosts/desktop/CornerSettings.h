#pragma once

#include <string>

namespace host
{

/// What the grown-ups set in the desktop corner, kept in a small text file of the per-user data
/// folder ("music 0.5", "effects 1" and "usage-hits 0", one a line) so it holds on the next start.
struct CornerSettings
{
    float music = 1.0f;
    float effects = 1.0f;
    /// Whether usage hits may be sent (by a build that names a property id): off until turned on.
    bool usageHits = false;

    /// The settings in `path`; full volumes for what is missing or unreadable.
    static CornerSettings load(const std::string& path);
    bool save(const std::string& path) const;
};

} // namespace host
