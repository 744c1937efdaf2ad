#pragma once

#include <cstddef>

namespace host
{

/// The pictures of the desktop grown-ups' corner, drawn at build time from the web corner's own
/// art (hosts/desktop/art/corner_art.py), so the two corners look alike.
enum class CornerPicture
{
    Padlock,   // the door's padlock, 183 pixels square, for a ring of radius 80
    Paintings, // the icons of the headings and sliders, 28 pixels square
    Sound,
    Music,
    Effects,
    Usage, // the switch for usage hits
    Fresh
};

/// A picture's PNG bytes, built into the program.
struct CornerArt
{
    const unsigned char* data;
    std::size_t size;
};

CornerArt cornerArt(CornerPicture which);

} // namespace host
