/*
 * Turns the window's position and size into a small text of key and value words and back, and
 * picks the file that holds it. Loading is all or nothing: one unknown key or unreadable number
 * gives a default place, not a half-filled one.
 */
#include "hosts/desktop/WindowPlace.h"

#include "engine/resources/FileUtils.h"
#include "hosts/commandline/Numbers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace host
{

namespace
{

constexpr long long kLargest = 100000; // beyond any desktop of screens; keeps sums within an int

// Leaves the field untouched on failure. The range is checked while the value is still a long
// long, so the cast cannot change it: 100000 passes, 100001 is refused.
bool readField(const std::string& text, int& field)
{
    long long value = 0;
    if (!readInteger(text, value) || value < -kLargest || value > kLargest)
        return false;
    field = static_cast<int>(value);
    return true;
}

std::string settingsFolder()
{
    // Only an absolute path counts; a relative or empty value falls through to HOME, and without
    // that to /tmp.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/')
        return std::string(config) + "/quillon";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.config/quillon";
}

} // namespace

WindowPlace WindowPlace::load(const std::string& path)
{
    WindowPlace place;
    std::ifstream in(path);
    std::string key, value;
    // A missing file never enters the loop, and a repeated key keeps its last value.
    while (in >> key >> value)
    {
        int* field = key == "x"        ? &place.x
                     : key == "y"      ? &place.y
                     : key == "width"  ? &place.width
                     : key == "height" ? &place.height
                                       : nullptr;
        if (!field || !readField(value, *field))
            return {};
    }
    if (place.width < 0 || place.height < 0)
        return {};
    // A position counts only along with a size: x 120 and y 80 without width and height leave this
    // false.
    place.positioned = place.hasSize();
    return place;
}

bool WindowPlace::save(const std::string& path) const
{
    std::string text = "x " + std::to_string(x) + "\ny " + std::to_string(y) + "\nwidth " + std::to_string(width) +
                       "\nheight " + std::to_string(height) + "\n";
    std::error_code ignored; // a folder that cannot be made fails the write, which says so
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return engine::FileUtils::getInstance().writeFileAtomically(path,
                                                                std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string WindowPlace::defaultPath(const std::string& writableDir)
{
    std::string folder = writableDir.empty() ? settingsFolder() : writableDir;
    return folder + "/window.txt";
}

} // namespace host
