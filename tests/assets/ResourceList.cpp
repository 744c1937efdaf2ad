/*
 * Reads list files into entries and sorts resource names by their suffix. readResourceList trims a
 * line, splits a trailing value off it and keeps the one-based line number, which counts skipped
 * lines too. parseSize later turns a picture's value into two ints. A file that cannot be opened
 * gives an empty vector, just like a list without entries.
 */
#include "tests/assets/ResourceList.h"

#include <cstdlib>
#include <fstream>
#include <regex>

namespace
{

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
    {
        return "";
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::vector<ResourceEntry> readResourceList(const std::string& path)
{
    static const std::regex valueLike("^([0-9]+x[0-9]+|[0-9]+(\\.[0-9]+)?)$");
    std::vector<ResourceEntry> entries;
    std::ifstream in(path);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number)
    {
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        ResourceEntry entry{line, "", number};
        const auto space = line.rfind(' ');
        // "big door 64x64" splits at its last space into "big door" and "64x64", while "door
        // 2.png" stays whole because "2.png" does not match the pattern.
        if (space != std::string::npos && std::regex_match(line.substr(space + 1), valueLike))
        {
            entry.name = trim(line.substr(0, space));
            entry.value = line.substr(space + 1);
        }
        entries.push_back(entry);
    }
    return entries;
}

bool isPictureName(const std::string& name)
{
    return endsWith(name, ".png");
}

bool isSoundName(const std::string& name)
{
    return endsWith(name, ".mp3") || endsWith(name, ".m4a");
}

bool isPlistName(const std::string& name)
{
    return endsWith(name, ".plist");
}

bool parseSize(const std::string& text, int& width, int& height)
{
    static const std::regex size("^([0-9]+)x([0-9]+)$");
    std::smatch match;
    if (!std::regex_match(text, match, size))
    {
        return false;
    }
    width = std::atoi(match[1].str().c_str());
    height = std::atoi(match[2].str().c_str());
    // The pattern lets "0x64" through, so zero is refused here, after width and height have been
    // written.
    return width > 0 && height > 0;
}
