/*
 * Parses a window size with one sscanf, whose fourth field catches trailing text: "800x600" fills
 * three, "800x600px" four.
 */
#include "hosts/native/WindowSize.h"

#include <cstdio>

namespace host
{

bool parseWindowSize(const std::string& text, int& width, int& height)
{
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w <= 0 || h <= 0)
        return false;
    width = w;
    height = h;
    return true;
}

} // namespace host
