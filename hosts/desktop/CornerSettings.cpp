/*
 * Keeps the corner's settings as pairs of a key and a number, where loading replaces only the
 * defaults it finds a readable pair for.
 */
#include "hosts/desktop/CornerSettings.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace host
{

namespace
{

float level(float value)
{
    // Clamping alone would let a NaN through; 1.7 becomes 1 and -0.2 becomes 0.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

} // namespace

CornerSettings CornerSettings::load(const std::string& path)
{
    CornerSettings settings;
    std::ifstream in(path);
    std::string key;
    float value = 0;
    // An unknown key is skipped with its number, but a value that is no number ends the reading.
    while (in >> key >> value)
    {
        if (key == "music")
            settings.music = level(value);
        else if (key == "effects")
            settings.effects = level(value);
        else if (key == "usage-hits")
            settings.usageHits = value == 1;
    }
    return settings;
}

bool CornerSettings::save(const std::string& path) const
{
    std::ofstream out(path, std::ios::trunc);
    out << "music " << music << "\neffects " << effects << "\nusage-hits " << (usageHits ? 1 : 0) << "\n";
    // Flushing first lets a failed write show in the result, as a failed open does.
    return static_cast<bool>(out.flush());
}

} // namespace host
