#include "hosts/desktop/GrownUpsCorner.h"

#include "Classes/platform/GoogleAnalytics.h"
#include "engine/core/Log.h"
#include "engine/resources/Image.h"
#include "hosts/desktop/PicturesFolder.h"

#include <SDL.h>
#include <stb/stb_easy_font.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace host
{

namespace
{

// The window, portrait like the game, and where things are in it (pixels, y down).
constexpr int kWidth = 480;
constexpr int kHeight = 720;
constexpr SDL_Rect kClose{430, 12, 36, 36};
constexpr int kLockX = 240, kLockY = 330, kLockRadius = 80;
constexpr int kTrackLeft = 140, kTrackRight = 450;
constexpr int kSliderY[2] = {92, 150}; // music, effects
constexpr SDL_Rect kFresh{20, 196, 170, 40};
constexpr SDL_Rect kYes{200, 196, 140, 40};
constexpr SDL_Rect kNo{350, 196, 100, 40};
constexpr SDL_Rect kUsageHits{20, 248, 300, 34};
constexpr int kListTop = 300, kRowHeight = 124, kVisibleRows = 3;
constexpr int kThumbWidth = 150, kThumbHeight = 112;

const SDL_Color kInk{59, 42, 74, 255};
const SDL_Color kPaper{255, 244, 220, 255};
const SDL_Color kGreen{143, 227, 176, 255};
const SDL_Color kPink{255, 179, 168, 255};
const SDL_Color kCoral{255, 127, 110, 255};
const SDL_Color kWhite{255, 255, 255, 255};

double nowSeconds()
{
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

bool inside(const SDL_Rect& r, int x, int y)
{
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

SDL_Rect rowRect(int row, int x, int w)
{
    return {x, kListTop + 20 + row * kRowHeight + 44, w, 36};
}

SDL_Rect saveRect(int row)
{
    return rowRect(row, 185, 110);
}

SDL_Rect deleteRect(int row)
{
    return rowRect(row, 310, 110);
}

void setColour(SDL_Renderer* r, SDL_Color c)
{
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

/// Text in stb's small vector font, `scale` times its 7-pixel letters.
void text(SDL_Renderer* r, float x, float y, const std::string& words, float scale, SDL_Color colour)
{
    static std::vector<char> buffer(64 * 1024);
    std::string copy = words;
    int quads = stb_easy_font_print(0, 0, copy.data(), nullptr, buffer.data(), static_cast<int>(buffer.size()));
    setColour(r, colour);
    const int stride = 16; // x, y, z as floats and four colour bytes
    for (int q = 0; q < quads; ++q)
    {
        const float* a = reinterpret_cast<const float*>(buffer.data() + (q * 4) * stride);
        const float* c = reinterpret_cast<const float*>(buffer.data() + (q * 4 + 2) * stride);
        SDL_FRect rect{x + a[0] * scale, y + a[1] * scale, (c[0] - a[0]) * scale, (c[1] - a[1]) * scale};
        SDL_RenderFillRectF(r, &rect);
    }
}

void button(SDL_Renderer* r, const SDL_Rect& rect, const std::string& label, SDL_Color fill)
{
    setColour(r, kInk);
    SDL_RenderFillRect(r, &rect);
    SDL_Rect in{rect.x + 2, rect.y + 2, rect.w - 4, rect.h - 4};
    setColour(r, fill);
    SDL_RenderFillRect(r, &in);
    float width = static_cast<float>(stb_easy_font_width(const_cast<char*>(label.c_str()))) * 2;
    text(r, static_cast<float>(rect.x) + (static_cast<float>(rect.w) - width) / 2,
         static_cast<float>(rect.y + rect.h / 2 - 6), label, 2, kInk);
}

/// A ring (or a disc when `inner` is 0) from the top, clockwise over `fraction` of the turn.
void ring(SDL_Renderer* r, float cx, float cy, float inner, float outer, float fraction, SDL_Color colour)
{
    const int steps = 72;
    std::vector<SDL_Vertex> vertices;
    int upto = static_cast<int>(std::ceil(steps * std::clamp(fraction, 0.0f, 1.0f)));
    SDL_Color c = colour;
    for (int i = 0; i < upto; ++i)
    {
        float a0 = -static_cast<float>(M_PI) / 2 + 2 * static_cast<float>(M_PI) * static_cast<float>(i) / steps;
        float a1 = -static_cast<float>(M_PI) / 2 + 2 * static_cast<float>(M_PI) * static_cast<float>(i + 1) / steps;
        SDL_FPoint p0{cx + inner * std::cos(a0), cy + inner * std::sin(a0)};
        SDL_FPoint p1{cx + outer * std::cos(a0), cy + outer * std::sin(a0)};
        SDL_FPoint p2{cx + outer * std::cos(a1), cy + outer * std::sin(a1)};
        SDL_FPoint p3{cx + inner * std::cos(a1), cy + inner * std::sin(a1)};
        for (SDL_FPoint p : {p0, p1, p2, p0, p2, p3})
            vertices.push_back({p, c, {0, 0}});
    }
    if (!vertices.empty())
        SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void padlock(SDL_Renderer* r, int cx, int cy)
{
    SDL_Rect body{cx - 36, cy - 8, 72, 56};
    ring(r, static_cast<float>(cx), static_cast<float>(cy - 22), 16, 26, 1.0f, kInk);
    setColour(r, kInk);
    // The shackle's lower half is hidden behind the body.
    SDL_RenderFillRect(r, &body);
    setColour(r, kPaper);
    SDL_Rect hole{cx - 5, cy + 10, 10, 20};
    SDL_RenderFillRect(r, &hole);
}

} // namespace

GrownUpsCorner::GrownUpsCorner(PaintingGallery& gallery, CornerSettings settings, Actions actions)
    : m_gallery(gallery), m_settings(settings), m_actions(std::move(actions))
{
}

GrownUpsCorner::~GrownUpsCorner()
{
    close();
}

void GrownUpsCorner::open()
{
    if (m_window)
    {
        SDL_RaiseWindow(m_window);
        return;
    }
    m_window = SDL_CreateWindow("Quillon: grown-ups' corner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                kHeight, SDL_WINDOW_SHOWN);
    if (m_window)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer)
    {
        engine::logError("Cannot open the grown-ups' corner: %s", SDL_GetError());
        close();
        return;
    }
    m_passed = false;
    m_holdStart = -1;
    m_confirming = false;
    m_status.clear();
    engine::log("The grown-ups' corner shows its padlock");
}

void GrownUpsCorner::close()
{
    dropThumbnails();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
    m_renderer = nullptr;
    m_window = nullptr;
    m_dragging = -1;
}

unsigned GrownUpsCorner::getWindowId() const
{
    return m_window ? SDL_GetWindowID(m_window) : 0;
}

bool GrownUpsCorner::handle(const SDL_Event& event)
{
    if (!m_window)
        return false;
    unsigned id = getWindowId();
    switch (event.type)
    {
    case SDL_WINDOWEVENT:
        if (event.window.windowID != id)
            return false;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            close();
        // The hold is the button staying down on the padlock: the window losing the focus or the
        // pointer, or going out of sight, ends it, as letting go does.
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_LEAVE ||
                 event.window.event == SDL_WINDOWEVENT_HIDDEN || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            release();
        return true;
    case SDL_KEYDOWN:
        if (event.key.windowID != id)
            return false;
        if (event.key.keysym.sym == SDLK_ESCAPE)
            close();
        return true;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.windowID != id)
            return false;
        if (event.button.button == SDL_BUTTON_LEFT)
            click(event.button.x, event.button.y);
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.windowID != id)
            return false;
        if (m_dragging >= 0)
            drag(event.motion.x);
        return true;
    case SDL_MOUSEBUTTONUP:
        // Let go over another window, the button still ends the hold begun here.
        if (event.button.windowID != id)
        {
            release();
            return false;
        }
        release();
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // A touch screen's finger works as the mouse does (they come as touches only).
        if (event.tfinger.windowID != id)
            return false;
        int x = static_cast<int>(event.tfinger.x * kWidth), y = static_cast<int>(event.tfinger.y * kHeight);
        if (event.type == SDL_FINGERDOWN)
            click(x, y);
        else if (event.type == SDL_FINGERMOTION && m_dragging >= 0)
            drag(x);
        else if (event.type == SDL_FINGERUP)
            release();
        return true;
    }
    case SDL_MOUSEWHEEL:
        if (event.wheel.windowID != id)
            return false;
        m_scroll =
            std::clamp(m_scroll - event.wheel.y, 0, std::max(0, static_cast<int>(m_thumbnails.size()) - kVisibleRows));
        return true;
    default:
        return false;
    }
}

void GrownUpsCorner::click(int x, int y)
{
    if (inside(kClose, x, y))
    {
        close();
        return;
    }
    if (!m_passed)
    {
        int dx = x - kLockX, dy = y - kLockY;
        if (dx * dx + dy * dy <= (kLockRadius + 20) * (kLockRadius + 20))
            m_holdStart = nowSeconds();
        return;
    }
    for (int which = 0; which < 2; ++which)
        if (std::abs(y - kSliderY[which]) <= 20 && x >= kTrackLeft - 12 && x <= kTrackRight + 12)
        {
            m_dragging = which;
            setSlider(which, x);
            return;
        }
    if (!m_confirming && offersUsageHits() && inside(kUsageHits, x, y))
    {
        m_settings.usageHits = !m_settings.usageHits;
        engine::log("The grown-ups' corner turns usage hits %s", m_settings.usageHits ? "on" : "off");
        if (m_actions.settingsChanged)
            m_actions.settingsChanged(m_settings);
        return;
    }
    if (!m_confirming && inside(kFresh, x, y))
        m_confirming = true;
    else if (m_confirming && inside(kNo, x, y))
        m_confirming = false;
    else if (m_confirming && inside(kYes, x, y))
    {
        engine::log("The grown-ups' corner starts the game afresh");
        if (m_actions.startFresh)
            m_actions.startFresh();
        return;
    }
    for (int row = 0; row < kVisibleRows; ++row)
    {
        std::size_t index = static_cast<std::size_t>(m_scroll + row);
        if (index >= m_thumbnails.size())
            break;
        const PaintingGallery::Painting painting = m_thumbnails[index].painting;
        if (inside(saveRect(row), x, y))
        {
            std::string saved = m_gallery.exportTo(painting, picturesFolder());
            m_status = saved.empty() ? "Could not save the painting" : "Saved: " + saved;
            engine::log("The grown-ups' corner: %s", m_status.c_str());
        }
        else if (inside(deleteRect(row), x, y))
        {
            m_gallery.remove(painting);
            m_status = "Deleted the painting of " + paintingDate(painting.timeMs);
            engine::log("The grown-ups' corner: %s", m_status.c_str());
            paintingsChanged();
        }
    }
}

void GrownUpsCorner::release()
{
    if (!m_passed && m_holdStart >= 0)
        engine::log("The grown-ups' corner stays shut: the padlock was let go too soon");
    m_holdStart = -1;
    m_dragging = -1;
}

void GrownUpsCorner::drag(int x)
{
    setSlider(m_dragging, x);
}

void GrownUpsCorner::setSlider(int which, int x)
{
    float value = static_cast<float>(x - kTrackLeft) / static_cast<float>(kTrackRight - kTrackLeft);
    value = std::round(std::clamp(value, 0.0f, 1.0f) * 20.0f) / 20.0f; // steps of 5 %
    float& level = which == 0 ? m_settings.music : m_settings.effects;
    if (level == value)
        return;
    level = value;
    engine::log("The grown-ups' corner sets %s to %.2f", which == 0 ? "music" : "effects", static_cast<double>(value));
    if (m_actions.settingsChanged)
        m_actions.settingsChanged(m_settings);
}

void GrownUpsCorner::frame()
{
    if (!m_window)
        return;
    if (!m_passed && m_holdStart >= 0 && nowSeconds() - m_holdStart >= HoldSeconds)
    {
        m_passed = true;
        m_holdStart = -1;
        engine::log("The grown-ups' corner is open");
        paintingsChanged();
    }
    draw();
}

void GrownUpsCorner::paintingsChanged()
{
    if (!m_window || !m_passed)
        return;
    dropThumbnails();
    loadThumbnails();
    m_scroll = std::clamp(m_scroll, 0, std::max(0, static_cast<int>(m_thumbnails.size()) - kVisibleRows));
}

void GrownUpsCorner::loadThumbnails()
{
    for (const PaintingGallery::Painting& painting : m_gallery.list())
    {
        Thumbnail thumb{painting, nullptr, 0, 0};
        engine::Image image;
        if (image.loadFile(painting.path))
        {
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormatFrom(image.getData().data(), image.getWidth(), image.getHeight(), 32,
                                                   image.getWidth() * 4, SDL_PIXELFORMAT_ABGR8888);
            if (surface)
            {
                thumb.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
                thumb.width = image.getWidth();
                thumb.height = image.getHeight();
                SDL_FreeSurface(surface);
            }
        }
        m_thumbnails.push_back(thumb);
    }
}

void GrownUpsCorner::dropThumbnails()
{
    for (Thumbnail& thumb : m_thumbnails)
        if (thumb.texture)
            SDL_DestroyTexture(thumb.texture);
    m_thumbnails.clear();
}

void GrownUpsCorner::draw()
{
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    setColour(m_renderer, kPaper);
    SDL_RenderClear(m_renderer);
    button(m_renderer, kClose, "X", kWhite);
    if (m_passed)
        drawPage();
    else
        drawGate();
    SDL_RenderPresent(m_renderer);
}

bool GrownUpsCorner::offersUsageHits()
{
    return !GoogleAnalytics::getProperty().empty();
}

void GrownUpsCorner::drawGate()
{
    // No words: a padlock in a ring that fills while it is held.
    float held = m_holdStart >= 0 ? static_cast<float>((nowSeconds() - m_holdStart) / HoldSeconds) : 0.0f;
    ring(m_renderer, kLockX, kLockY, 0, kLockRadius, 1.0f, kWhite);
    ring(m_renderer, kLockX, kLockY, kLockRadius, kLockRadius + 14, 1.0f, SDL_Color{59, 42, 74, 50});
    ring(m_renderer, kLockX, kLockY, kLockRadius, kLockRadius + 14, held, kCoral);
    padlock(m_renderer, kLockX, kLockY + 4);
}

void GrownUpsCorner::drawPage()
{
    SDL_Renderer* r = m_renderer;
    text(r, 20, 20, "Grown-ups' corner", 3, kInk);
    const char* names[2] = {"Music", "Effects"};
    float levels[2] = {m_settings.music, m_settings.effects};
    for (int i = 0; i < 2; ++i)
    {
        int y = kSliderY[i];
        text(r, 20, static_cast<float>(y - 7), names[i], 2, kInk);
        setColour(r, kInk);
        SDL_Rect track{kTrackLeft, y - 3, kTrackRight - kTrackLeft, 6};
        SDL_RenderFillRect(r, &track);
        float at = static_cast<float>(kTrackLeft) + levels[i] * static_cast<float>(kTrackRight - kTrackLeft);
        ring(r, at, static_cast<float>(y), 0, 12, 1.0f, kGreen);
        text(r, 20, static_cast<float>(y + 11), std::to_string(static_cast<int>(std::lround(levels[i] * 100))) + "%", 2,
             kInk);
    }
    if (m_confirming)
    {
        text(r, 20, 246, "Progress and settings go; the paintings stay.", 1.5f, kInk);
        button(r, kYes, "Yes, afresh", kPink);
        button(r, kNo, "Cancel", kWhite);
    }
    button(r, kFresh, "Start fresh", m_confirming ? kWhite : kGreen);
    // Only a build that would send usage hits at all offers the switch; it is off until turned on.
    if (!m_confirming && offersUsageHits())
        button(r, kUsageHits, m_settings.usageHits ? "Usage counts: on" : "Usage counts: off",
               m_settings.usageHits ? kGreen : kWhite);
    text(r, 20, kListTop - 10, "Paintings, newest first (" + std::to_string(m_thumbnails.size()) + ")", 2, kInk);
    if (!m_status.empty())
        text(r, 20, kListTop + 8, m_status.substr(0, 70), 1.2f, kInk);
    for (int row = 0; row < kVisibleRows; ++row)
    {
        std::size_t index = static_cast<std::size_t>(m_scroll + row);
        if (index >= m_thumbnails.size())
            break;
        const Thumbnail& thumb = m_thumbnails[index];
        int top = kListTop + 20 + row * kRowHeight;
        SDL_Rect frame{20, top, kThumbWidth, kThumbHeight};
        setColour(r, kWhite);
        SDL_RenderFillRect(r, &frame);
        if (thumb.texture && thumb.width > 0 && thumb.height > 0)
        {
            float fit = std::min(static_cast<float>(kThumbWidth) / static_cast<float>(thumb.width),
                                 static_cast<float>(kThumbHeight) / static_cast<float>(thumb.height));
            SDL_FRect at{20 + (kThumbWidth - thumb.width * fit) / 2, top + (kThumbHeight - thumb.height * fit) / 2,
                         thumb.width * fit, thumb.height * fit};
            SDL_RenderCopyF(r, thumb.texture, nullptr, &at);
        }
        text(r, 185, static_cast<float>(top + 12), paintingDate(thumb.painting.timeMs), 2, kInk);
        button(r, saveRect(row), "Save", kGreen);
        button(r, deleteRect(row), "Delete", kPink);
    }
    if (m_thumbnails.size() > static_cast<std::size_t>(kVisibleRows))
        text(r, 20, kHeight - 22, "Scroll for more", 1.5f, kInk);
}

} // namespace host
