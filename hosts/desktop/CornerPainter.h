#pragma once

#include "hosts/desktop/CornerArt.h"

#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct _TTF_Font;

namespace host
{

/// Draws the desktop grown-ups' corner in the game's own look, as the web corner has it: text in
/// the game's font (Comic Neue, found through fontconfig), smooth shapes with soft edges, and the
/// web corner's colours, padlock and icons. Everything goes through one SDL renderer, which the
/// corner owns; the painter keeps the fonts and the textures of pictures and words.
class CornerPainter
{
public:
    struct Colour
    {
        unsigned char r, g, b, a;
    };
    static constexpr Colour Ink{59, 42, 74, 255};
    static constexpr Colour Paper{255, 244, 220, 255};
    static constexpr Colour Green{143, 227, 176, 255};
    static constexpr Colour Pink{255, 179, 168, 255};
    static constexpr Colour Coral{255, 127, 110, 255};
    static constexpr Colour White{255, 255, 255, 255};
    static constexpr Colour Sky{232, 246, 253, 255};

    enum class Type
    {
        Title, // the corner's name
        Body,  // headings, buttons, labels
        Note   // explanations and dates
    };

    explicit CornerPainter(SDL_Renderer* renderer);
    ~CornerPainter();
    CornerPainter(const CornerPainter&) = delete;
    CornerPainter& operator=(const CornerPainter&) = delete;

    /// One line of text with its top left at (x, y).
    void text(float x, float y, const std::string& words, Type type, Colour colour);
    /// Text broken into lines no wider than `width`; returns the height it took.
    int wrappedText(float x, float y, float width, const std::string& words, Type type, Colour colour);
    int textWidth(const std::string& words, Type type);
    /// A rounded button as the web corner's: an ink edge, a fill and its label in the middle.
    void button(const SDL_Rect& rect, const std::string& label, Colour fill);
    /// The same with one of the icons before the label.
    void button(const SDL_Rect& rect, const std::string& label, Colour fill, CornerPicture icon);
    void roundedRect(float x, float y, float w, float h, float radius, Colour colour);
    /// A ring (a disc when `inner` is 0) from the top, clockwise over `fraction` of the turn.
    void ring(float cx, float cy, float inner, float outer, float fraction, Colour colour);
    /// One of the corner's pictures with its middle at (cx, cy).
    void picture(CornerPicture which, float cx, float cy);

private:
    struct Shape; // triangles with soft edges, gathered and drawn in one call
    _TTF_Font* font(Type type);
    SDL_Texture* words(const std::string& text, Type type, Colour colour, int& w, int& h);
    void drawShape(const Shape& shape);
    /// A button whose label leaves `iconSpace` before it; returns where the label starts.
    float drawButton(const SDL_Rect& rect, const std::string& label, Colour fill, float iconSpace);

    SDL_Renderer* m_renderer;
    std::map<int, _TTF_Font*> m_fonts;
    std::map<std::string, SDL_Texture*> m_words;
    std::map<int, SDL_Texture*> m_pictures;
    std::string m_fontFiles[2]; // bold, regular
};

} // namespace host
