/*
 * Reads the user-dirs file and hands its text to a parser that itself touches neither files nor
 * the environment. A missing file reads as empty text, so it leads to the same default as an entry
 * that cannot be used.
 */
#include "hosts/desktop/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace host
{

std::string picturesFolderFromUserDirs(const std::string& text, const std::string& home)
{
    std::istringstream lines(text);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(lines, line))
    {
        // The key must start the line, so commented and indented entries are passed over.
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With home /home/me, "$HOME/Art" becomes /home/me/Art.
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        // The file names only absolute folders or ones under the home; anything else is not ours.
        return !value.empty() && value[0] == '/' ? value : "";
    }
    return "";
}

std::string picturesFolder()
{
    const char* homeVariable = std::getenv("HOME");
    std::string home = homeVariable ? homeVariable : "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An XDG_CONFIG_HOME that is set but empty counts as unset.
    std::string configDir = config && *config ? config : (home.empty() ? "" : home + "/.config");
    if (!configDir.empty())
    {
        std::ifstream in(configDir + "/user-dirs.dirs");
        std::stringstream text;
        text << in.rdbuf();
        std::string named = picturesFolderFromUserDirs(text.str(), home);
        if (!named.empty())
            return named;
    }
    return home.empty() ? "" : home + "/Pictures";
}

} // namespace host
