/*
 * Draws the words, buttons, rings and pictures of a page through an SDL renderer. Shapes are built
 * as lists of coloured triangles with a faded rim and sent off in one call, while words and
 * pictures become textures that are kept and reused between frames. Fonts open on first use, and a
 * failed one is remembered, so text is then skipped while shapes still draw. The textures belong
 * to the renderer, which must therefore outlive the painter. Buttons combine the parts: two
 * rounded rectangles, a label and perhaps an icon.
 */
#include "hosts/desktop/CornerPainter.h"

#include "engine/core/Log.h"
#include "engine/resources/Image.h"
#include "hosts/desktop/SdlPictures.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace host
{

namespace
{

constexpr float kPi = 3.14159265f;
constexpr std::size_t kMostWords = 256; // textures of words kept; the page shows far fewer

/// The file of the best match for a fontconfig pattern such as "Comic Neue:bold".
std::string fontFile(const char* pattern)
{
    std::string file;
    FcPattern* asked = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!asked)
        return file;
    // Fontconfig needs both substitutions done before it matches; they fill in the configured
    // rules and the defaults the pattern leaves open.
    FcConfigSubstitute(nullptr, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, asked, &result);
    FcChar8* path = nullptr;
    // The path points into the match, so it is copied into the string before the pattern is
    // destroyed. An empty result means that no file was found.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(asked);
    return file;
}

SDL_Color sdl(CornerPainter::Colour c, float alpha = 1.0f)
{
    // An alpha of 0 keeps the colour's red, green and blue, so an edge fades out in its own hue
    // rather than towards black.
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * alpha))};
}

SDL_FPoint along(SDL_FPoint p, SDL_FPoint n, float by)
{
    return {p.x + n.x * by, p.y + n.y * by};
}

} // namespace

// Edges are a pixel wide ramp of alpha, half inside and half outside the shape's outline, which
// the software renderer blends: shapes look drawn, not cut out of pixels.
struct CornerPainter::Shape
{
    std::vector<SDL_Vertex> vertices;

    void triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color ca, SDL_Color cb, SDL_Color cc)
    {
        vertices.push_back({a, ca, {0, 0}});
        vertices.push_back({b, cb, {0, 0}});
        vertices.push_back({c, cc, {0, 0}});
    }
    // The colour ab is for the side from a to b and cd for the opposite side, so two different
    // colours make a ramp across the quad. The corners must go round in order, since the split
    // runs from a to c.
    void quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, SDL_Color ab, SDL_Color cd)
    {
        triangle(a, b, c, ab, ab, cd);
        triangle(a, c, d, ab, cd, cd);
    }
    /// A convex outline, points in order, filled with soft edges.
    void convex(const std::vector<SDL_FPoint>& outline, SDL_Color colour)
    {
        SDL_FPoint centre{0, 0};
        // The average of the points lies inside a convex outline, which lets one fan of triangles
        // around it fill the shape. A hollow outline would be filled wrongly.
        for (SDL_FPoint p : outline)
            centre = {centre.x + p.x / outline.size(), centre.y + p.y / outline.size()};
        SDL_Color clear = colour;
        clear.a = 0;
        std::size_t n = outline.size();
        for (std::size_t i = 0; i < n; ++i)
        {
            SDL_FPoint a = outline[i], b = outline[(i + 1) % n];
            // Points move along the line from the centre, not square to the edge. Neighbouring
            // sides share the same moved points, so no gap opens between them.
            SDL_FPoint na = outward(a, centre), nb = outward(b, centre);
            triangle(centre, along(a, na, -0.5f), along(b, nb, -0.5f), colour, colour, colour);
            quad(along(a, na, -0.5f), along(b, nb, -0.5f), along(b, nb, 0.5f), along(a, na, 0.5f), colour, clear);
        }
    }
    static SDL_FPoint outward(SDL_FPoint p, SDL_FPoint centre)
    {
        // The lower limit avoids a division by zero for a point that falls on the centre; such a
        // point simply does not move.
        float dx = p.x - centre.x, dy = p.y - centre.y, length = std::max(1e-3f, std::hypot(dx, dy));
        return {dx / length, dy / length};
    }
};

CornerPainter::CornerPainter(SDL_Renderer* renderer) : m_renderer(renderer)
{
    if (!TTF_WasInit() && TTF_Init() != 0)
        engine::logError("The grown-ups' corner has no font: %s", TTF_GetError());
    // The game's own letters; a system font only where they are not installed.
    m_fontFiles[0] = fontFile("Comic Neue:bold");
    m_fontFiles[1] = fontFile("Comic Neue");
}

CornerPainter::~CornerPainter()
{
    for (auto& [key, texture] : m_words)
        SDL_DestroyTexture(texture);
    for (auto& [key, texture] : m_pictures)
        SDL_DestroyTexture(texture);
    for (auto& [type, f] : m_fonts)
        if (f)
            TTF_CloseFont(f);
}

_TTF_Font* CornerPainter::font(Type type)
{
    int key = static_cast<int>(type);
    auto found = m_fonts.find(key);
    // A font that failed to open is found here as null, so its error is logged once and not on
    // each frame.
    if (found != m_fonts.end())
        return found->second;
    // Notes use the regular face and the other types the bold one, in the order the constructor
    // filled the two files.
    const std::string& file = m_fontFiles[type == Type::Note ? 1 : 0];
    int size = type == Type::Title ? 30 : type == Type::Body ? 20 : 16;
    TTF_Font* opened = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size);
    if (!opened)
        engine::logError("The grown-ups' corner cannot open its font %s: %s", file.c_str(), TTF_GetError());
    m_fonts[key] = opened;
    return opened;
}

// Returns a texture that the cache owns, with its size in w and h, or null with both 0 when there
// is nothing to draw. Callers draw it at once and do not keep it, since a later call may empty the
// cache.
SDL_Texture* CornerPainter::words(const std::string& text, Type type, Colour colour, int& w, int& h)
{
    w = h = 0;
    TTF_Font* f = font(type);
    if (!f || text.empty())
        return nullptr;
    // The text goes last, so spaces and digits inside it cannot be mistaken for the type or colour
    // fields before it.
    std::ostringstream key;
    key << static_cast<int>(type) << ' ' << int(colour.r) << ' ' << int(colour.g) << ' ' << int(colour.b) << ' '
        << text;
    // A reference into the map, so creating the texture below also stores it. If rendering fails
    // the entry stays null and the next call tries again.
    SDL_Texture*& texture = m_words[key.str()];
    if (!texture)
    {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), sdl(colour));
        if (surface)
        {
            texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            SDL_FreeSurface(surface);
        }
    }
    if (texture)
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (m_words.size() > kMostWords)
    {
        // Dates and status lines come and go; start the cache afresh rather than grow it.
        for (auto& [k, t] : m_words)
            if (t != texture)
                SDL_DestroyTexture(t);
        // Clearing the map ends the life of the entry that texture refers to, so the pointer is
        // copied out first and then put back under the same key.
        SDL_Texture* kept = texture;
        m_words.clear();
        m_words[key.str()] = kept;
        return kept;
    }
    return texture;
}

void CornerPainter::text(float x, float y, const std::string& text, Type type, Colour colour)
{
    int w = 0, h = 0;
    if (SDL_Texture* texture = words(text, type, colour, w, h))
    {
        // Whole pixel positions keep the letters crisp; a fractional place would have the renderer
        // blend or shift them.
        SDL_FRect at{std::round(x), std::round(y), static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyF(m_renderer, texture, nullptr, &at);
    }
}

int CornerPainter::textWidth(const std::string& text, Type type)
{
    int w = 0, h = 0;
    TTF_Font* f = font(type);
    if (f)
        TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return w;
}

// Breaks the text at spaces to fit the width and returns the height used, so the caller can place
// what comes next below it. Line breaks in the text count as plain spaces, and blank text takes no
// height.
int CornerPainter::wrappedText(float x, float y, float width, const std::string& text, Type type, Colour colour)
{
    TTF_Font* f = font(type);
    if (!f)
        return 0;
    int lineHeight = TTF_FontLineSkip(f);
    std::istringstream in(text);
    std::string line, word;
    int lines = 0;
    auto flush = [&]
    {
        // The parameter named text hides the method, hence the explicit this.
        this->text(x, y + static_cast<float>(lines * lineHeight), line, type, colour);
        ++lines;
        line.clear();
    };
    while (in >> word)
    {
        std::string longer = line.empty() ? word : line + " " + word;
        // A word wider than the whole width is not split: with the line empty it is accepted as it
        // is and runs over.
        if (!line.empty() && static_cast<float>(textWidth(longer, type)) > width)
        {
            flush();
            longer = word;
        }
        line = longer;
    }
    if (!line.empty())
        flush();
    return lines * lineHeight;
}

void CornerPainter::roundedRect(float x, float y, float w, float h, float radius, Colour colour)
{
    // A radius above half the shorter side would make the corner arcs overlap; at exactly half,
    // the ends become semicircles.
    radius = std::min({radius, w / 2, h / 2});
    std::vector<SDL_FPoint> outline;
    // Clockwise on screen from the top right, to match the angles below. With y pointing down, -90
    // degrees is up: corner 0 sweeps from up to right, corner 1 from right to down, and so on. The
    // straight sides appear where one arc's last point joins the next arc's first, 36 points in
    // all.
    const SDL_FPoint corners[4] = {{x + w - radius, y + radius},
                                   {x + w - radius, y + h - radius},
                                   {x + radius, y + h - radius},
                                   {x + radius, y + radius}};
    const int steps = 8;
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= steps; ++s)
        {
            float a = -kPi / 2 + (static_cast<float>(c) + static_cast<float>(s) / steps) * kPi / 2;
            outline.push_back({corners[c].x + radius * std::cos(a), corners[c].y + radius * std::sin(a)});
        }
    Shape shape;
    shape.convex(outline, sdl(colour));
    drawShape(shape);
}

void CornerPainter::button(const SDL_Rect& rect, const std::string& label, Colour fill)
{
    drawButton(rect, label, fill, 0);
}

void CornerPainter::button(const SDL_Rect& rect, const std::string& label, Colour fill, CornerPicture icon)
{
    const float iconSpace = 32;
    float labelLeft = drawButton(rect, label, fill, iconSpace);
    // The returned label edge is also the right end of the icon's space, so half that space to the
    // left is the icon's centre.
    picture(icon, labelLeft - iconSpace / 2, static_cast<float>(rect.y) + static_cast<float>(rect.h) / 2);
}

float CornerPainter::drawButton(const SDL_Rect& rect, const std::string& label, Colour fill, float iconSpace)
{
    float x = static_cast<float>(rect.x), y = static_cast<float>(rect.y);
    float w = static_cast<float>(rect.w), h = static_cast<float>(rect.h);
    roundedRect(x, y, w, h, h / 2, Ink);
    // The inner shape is inset by 2.5 on each side and its radius shrinks by the same amount,
    // which keeps the ink border equally thick round the ends.
    roundedRect(x + 2.5f, y + 2.5f, w - 5, h - 5, h / 2 - 2.5f, fill);
    int tw = 0, th = 0;
    SDL_Texture* texture = words(label, Type::Body, Ink, tw, th);
    // The label, and the icon before it when there is one, are centred together.
    float left = std::round(x + (w - static_cast<float>(tw) - iconSpace) / 2 + iconSpace);
    if (texture)
    {
        SDL_FRect at{left, std::round(y + (h - static_cast<float>(th)) / 2), static_cast<float>(tw),
                     static_cast<float>(th)};
        SDL_RenderCopyF(m_renderer, texture, nullptr, &at);
    }
    return left;
}

// Draws a ring, or the first fraction of one, clockwise from the top. An inner radius of 0 or less
// gives a filled disc or a pie slice.
void CornerPainter::ring(float cx, float cy, float inner, float outer, float fraction, Colour colour)
{
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // A full turn has 96 steps and a quarter 24, so arcs of different lengths look equally smooth.
    // Rounding up gives a tiny fraction one step; 0 draws nothing.
    int steps = static_cast<int>(std::ceil(96 * fraction));
    if (steps == 0)
        return;
    SDL_Color solid = sdl(colour), clear = sdl(colour, 0);
    Shape shape;
    bool disc = inner <= 0.0f;
    for (int i = 0; i < steps; ++i)
    {
        float a0 = -kPi / 2 + 2 * kPi * fraction * static_cast<float>(i) / static_cast<float>(steps);
        float a1 = -kPi / 2 + 2 * kPi * fraction * static_cast<float>(i + 1) / static_cast<float>(steps);
        SDL_FPoint d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        SDL_FPoint c{cx, cy};
        // The solid band stops half a pixel short of each edge and the ramps cross it: radii 70
        // and 80 are solid from 70.5 to 79.5 and fade out at 69.5 and 80.5. A disc starts at the
        // centre and has no inner edge to soften.
        float in = disc ? 0.0f : inner + 0.5f, out = outer - 0.5f;
        shape.quad(along(c, d0, in), along(c, d1, in), along(c, d1, out), along(c, d0, out), solid, solid);
        shape.quad(along(c, d0, out), along(c, d1, out), along(c, d1, outer + 0.5f), along(c, d0, outer + 0.5f), solid,
                   clear);
        if (!disc)
            shape.quad(along(c, d0, in), along(c, d1, in), along(c, d1, inner - 0.5f), along(c, d0, inner - 0.5f),
                       solid, clear);
    }
    drawShape(shape);
}

void CornerPainter::picture(CornerPicture which, float cx, float cy)
{
    // Loaded on first use and kept until the painter goes. A picture that fails to load leaves a
    // null entry, so nothing is drawn and the next call tries again.
    SDL_Texture*& texture = m_pictures[static_cast<int>(which)];
    if (!texture)
    {
        CornerArt art = cornerArt(which);
        engine::Image image;
        if (!art.data || !image.loadMemory(art.data, art.size, "the grown-ups' corner's pictures"))
            return;
        texture = textureOf(m_renderer, image);
    }
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0)
        return;
    SDL_FRect at{std::round(cx - static_cast<float>(w) / 2), std::round(cy - static_cast<float>(h) / 2),
                 static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(m_renderer, texture, nullptr, &at);
}

void CornerPainter::drawShape(const Shape& shape)
{
    if (shape.vertices.empty())
        return;
    // Geometry without a texture follows the renderer's draw blend mode; without blending, the
    // clear rims would not fade into what lies behind.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    // With no index list, each three vertices in a row form one triangle, which is the order Shape
    // adds them in.
    SDL_RenderGeometry(m_renderer, nullptr, shape.vertices.data(), static_cast<int>(shape.vertices.size()), nullptr, 0);
}

} // namespace host
