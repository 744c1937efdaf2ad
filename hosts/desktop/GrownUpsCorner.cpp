/*
 * Runs a second SDL window whose controls stay locked until its padlock has been held down long
 * enough. handle() turns mouse and touch events into click(), drag() and release() in window
 * pixels, and these change the members that frame() reads when it checks the hold and repaints
 * everything. The same rectangles and row arithmetic serve hit tests and drawing, so a layout
 * change must keep both in step. Settings and the fresh start go out through callbacks, while
 * saving and deleting call the gallery directly. Thumbnails are textures of this window's
 * renderer: they are loaded once the padlock has passed and freed before the renderer goes.
 */
#include "hosts/desktop/GrownUpsCorner.h"

#include "Classes/platform/GoogleAnalytics.h"
#include "engine/core/Log.h"
#include "engine/resources/Image.h"
#include "hosts/desktop/CornerPainter.h"
#include "hosts/desktop/PicturesFolder.h"
#include "hosts/desktop/SdlPictures.h"

#include <SDL.h>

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
// The track is 310 pixels long, so each of the slider's 20 steps is 15.5 pixels wide.
constexpr int kTrackLeft = 140, kTrackRight = 450;
constexpr int kSliderY[2] = {92, 150}; // music, effects
constexpr SDL_Rect kFresh{20, 196, 170, 40};
constexpr SDL_Rect kYes{200, 196, 140, 40};
constexpr SDL_Rect kNo{350, 196, 100, 40};
// Beside the fresh start, whose Yes and No take its place while they are asked.
constexpr SDL_Rect kUsageHits{200, 196, 250, 40};
// With three rows the cards span y 314 to 686, which leaves room for the scroll hint at 696 in a
// window 720 high.
constexpr int kListTop = 300, kRowHeight = 124, kVisibleRows = 3;
constexpr int kThumbWidth = 150, kThumbHeight = 112;

// SDL's tick count does not follow the system clock, so setting the clock cannot shorten or
// lengthen a hold.
double nowSeconds()
{
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

// The right and bottom edges are outside: kClose takes x from 430 to 465, and 466 misses it.
bool inside(const SDL_Rect& r, int x, int y)
{
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// The 44 puts the buttons below the date in the row's card: row 0 has them at y 364, row 1 at 488
// and row 2 at 612. Both saveRect() and deleteRect() build on this, so the two stay level.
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

} // namespace

// The gallery is held by reference and must outlive the corner. The settings are a copy, so
// changes reach the game only through the settingsChanged callback or getSettings().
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
    // An open window is only raised: the padlock state, the scroll and a pending confirmation stay
    // as they are.
    if (m_window)
    {
        SDL_RaiseWindow(m_window);
        return;
    }
    m_window = SDL_CreateWindow("Quillon: grown-ups' corner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                kHeight, SDL_WINDOW_SHOWN);
    // Each stage is tried only when the one before it worked, so the single test of m_renderer
    // below catches a failed window as well as a failed renderer.
    if (m_window)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (m_renderer)
        m_painter = std::make_unique<CornerPainter>(m_renderer);
    if (!m_renderer)
    {
        // The error is logged before close(), whose own SDL calls could replace the text. close()
        // copes with a window that has no renderer yet.
        engine::logError("Cannot open the grown-ups' corner: %s", SDL_GetError());
        close();
        return;
    }
    // Every new opening starts locked, whatever the state was when the window was last closed. No
    // thumbnails are loaded here; that waits for frame() to pass the padlock.
    m_passed = false;
    m_holdStart = -1;
    m_confirming = false;
    m_status.clear();
    engine::log("The grown-ups' corner shows its padlock");
}

// The order matters: SDL frees a renderer's textures along with it, so the thumbnails must be
// destroyed while the renderer still lives, and the painter that draws through it goes first too.
// Clearing the pointers makes a second call harmless, such as the destructor's after the user has
// closed the window.
void GrownUpsCorner::close()
{
    dropThumbnails();
    m_painter.reset();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
    m_renderer = nullptr;
    m_window = nullptr;
    m_dragging = -1;
}

// SDL gives no window the id 0, so it can stand for a closed corner.
unsigned GrownUpsCorner::getWindowId() const
{
    return m_window ? SDL_GetWindowID(m_window) : 0;
}

// SDL keeps the window id in a different member of the event for each type, so every case checks
// its own before acting. Events of other windows return false and are left to the caller.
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
        // Escape closes the corner even at the padlock. Other keys do nothing but still count as
        // handled.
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
        // Motion matters only after click() has caught a slider. The pointer may then stray above
        // or below the track, since only x is passed on.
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
        // Touch positions come as fractions of the window, so they are scaled to the pixels that
        // click() expects: 0.5 across becomes x 240, the middle of the padlock.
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
        // Turning the wheel up gives a positive y and moves towards the newest. The scroll counts
        // whole rows and stops when the last row is at the bottom: with 5 paintings it runs from 0
        // to 2, and with 3 or fewer it stays 0.
        m_scroll =
            std::clamp(m_scroll - event.wheel.y, 0, std::max(0, static_cast<int>(m_thumbnails.size()) - kVisibleRows));
        return true;
    default:
        return false;
    }
}

// The tests run in order of precedence: the close button works even while locked, and then the
// padlock swallows every other click until m_passed is set. Nothing below that point may be
// reached earlier.
void GrownUpsCorner::click(int x, int y)
{
    if (inside(kClose, x, y))
    {
        close();
        return;
    }
    if (!m_passed)
    {
        // Compared as squares, which avoids a root. The target reaches 20 pixels beyond the disc:
        // a click 60 across and 80 down gives 3600 + 6400 = 10000, just on the limit of 100
        // squared.
        int dx = x - kLockX, dy = y - kLockY;
        if (dx * dx + dy * dy <= (kLockRadius + 20) * (kLockRadius + 20))
            m_holdStart = nowSeconds();
        return;
    }
    // The target is larger than the drawn track: 20 pixels above and below, and 12 past each end
    // so that the knob can be caught at its extremes. The level jumps to the click at once, and
    // later motion goes on from there.
    for (int which = 0; which < 2; ++which)
        if (std::abs(y - kSliderY[which]) <= 20 && x >= kTrackLeft - 12 && x <= kTrackRight + 12)
        {
            m_dragging = which;
            setSlider(which, x);
            return;
        }
    // The switch shares its place with Yes and No, so it takes clicks only while they are not
    // shown. Otherwise a click meant for Yes would also fall on it.
    if (!m_confirming && offersUsageHits() && inside(kUsageHits, x, y))
    {
        m_settings.usageHits = !m_settings.usageHits;
        engine::log("The grown-ups' corner turns usage hits %s", m_settings.usageHits ? "on" : "off");
        if (m_actions.settingsChanged)
            m_actions.settingsChanged(m_settings);
        return;
    }
    // One click can only move the confirmation one step, so the fresh start takes at least two
    // clicks in different places.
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
        // This is a copy because deleting calls paintingsChanged(), which empties and refills
        // m_thumbnails while the loop is still running.
        const PaintingGallery::Painting painting = m_thumbnails[index].painting;
        if (inside(saveRect(row), x, y))
        {
            // An empty result means that the copy failed. The message stays on the page until
            // another action replaces it or the window is opened anew.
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

// Ends a padlock hold and a slider drag alike. The message is logged only for a hold cut short,
// because frame() clears m_holdStart once the padlock has passed.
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
    // The position along the track becomes 0 to 1, and positions beyond the ends are clamped. For
    // x = 200 this gives 60 / 310 = 0.194, times 20 is 3.87, which rounds to 4 and so to 0.20.
    float value = static_cast<float>(x - kTrackLeft) / static_cast<float>(kTrackRight - kTrackLeft);
    value = std::round(std::clamp(value, 0.0f, 1.0f) * 20.0f) / 20.0f; // steps of 5 %
    float& level = which == 0 ? m_settings.music : m_settings.effects;
    // Many motion events fall within one step; stopping here keeps them from logging and calling
    // settingsChanged again for the same level.
    if (level == value)
        return;
    level = value;
    engine::log("The grown-ups' corner sets %s to %.2f", which == 0 ? "music" : "effects", static_cast<double>(value));
    if (m_actions.settingsChanged)
        m_actions.settingsChanged(m_settings);
}

// The hold is timed here, not by an event, since a button held still sends none. Without regular
// calls the padlock would never open.
void GrownUpsCorner::frame()
{
    if (!m_window)
        return;
    if (!m_passed && m_holdStart >= 0 && nowSeconds() - m_holdStart >= HoldSeconds)
    {
        // m_passed must be set before paintingsChanged(), which does nothing while the corner is
        // locked.
        m_passed = true;
        m_holdStart = -1;
        engine::log("The grown-ups' corner is open");
        paintingsChanged();
    }
    draw();
}

void GrownUpsCorner::paintingsChanged()
{
    // While closed or locked there is nothing to refresh: the list is read afresh when the padlock
    // passes.
    if (!m_window || !m_passed)
        return;
    dropThumbnails();
    loadThumbnails();
    // After a deletion the old scroll may lie past the end: with 4 paintings scrolled to 1,
    // deleting one leaves 3 and brings it back to 0.
    m_scroll = std::clamp(m_scroll, 0, std::max(0, static_cast<int>(m_thumbnails.size()) - kVisibleRows));
}

// A file that cannot be read still gets an entry, with no texture, so its row appears and it can
// be deleted. Call dropThumbnails() first, since entries are only appended here.
void GrownUpsCorner::loadThumbnails()
{
    for (const PaintingGallery::Painting& painting : m_gallery.list())
    {
        Thumbnail thumb{painting, nullptr, 0, 0};
        engine::Image image;
        if (image.loadFile(painting.path))
        {
            thumb.texture = textureOf(m_renderer, image);
            thumb.width = image.getWidth();
            thumb.height = image.getHeight();
        }
        m_thumbnails.push_back(thumb);
    }
}

// A Thumbnail has no destructor of its own, so its texture is freed only here. Clearing the vector
// by other means would leak them.
void GrownUpsCorner::dropThumbnails()
{
    for (Thumbnail& thumb : m_thumbnails)
        if (thumb.texture)
            SDL_DestroyTexture(thumb.texture);
    m_thumbnails.clear();
}

// The whole window is painted each time, because SDL does not promise that the back buffer keeps
// its contents after a present.
void GrownUpsCorner::draw()
{
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, CornerPainter::Paper.r, CornerPainter::Paper.g, CornerPainter::Paper.b, 255);
    SDL_RenderClear(m_renderer);
    m_painter->button(kClose, "X", CornerPainter::White);
    if (m_passed)
        drawPage();
    else
        drawGate();
    SDL_RenderPresent(m_renderer);
}

// Both click() and drawPage() ask this, so the switch cannot be clicked where it is not shown.
bool GrownUpsCorner::offersUsageHits()
{
    return !GoogleAnalytics::getProperty().empty();
}

void GrownUpsCorner::drawGate()
{
    // No words: a padlock in a ring that fills while it is held, as the web corner's door.
    float held = m_holdStart >= 0 ? static_cast<float>((nowSeconds() - m_holdStart) / HoldSeconds) : 0.0f;
    CornerPainter& p = *m_painter;
    p.ring(kLockX, kLockY, 0, kLockRadius, 1.0f, CornerPainter::White);
    p.ring(kLockX, kLockY, kLockRadius, kLockRadius + 14, 1.0f, CornerPainter::Colour{59, 42, 74, 50});
    p.ring(kLockX, kLockY, kLockRadius, kLockRadius + 14, held, CornerPainter::Coral);
    p.picture(CornerPicture::Padlock, kLockX, kLockY);
}

void GrownUpsCorner::drawSliders()
{
    CornerPainter& p = *m_painter;
    using Type = CornerPainter::Type;
    const char* names[2] = {"Music", "Effects"};
    const CornerPicture icons[2] = {CornerPicture::Music, CornerPicture::Effects};
    float levels[2] = {m_settings.music, m_settings.effects};
    for (int i = 0; i < 2; ++i)
    {
        float y = static_cast<float>(kSliderY[i]);
        p.picture(icons[i], 34, y - 2);
        p.text(52, y - 14, names[i], Type::Body, CornerPainter::Ink);
        // Rounded rather than cut off, so that a level held as slightly less than its step does
        // not show one per cent low.
        p.text(52, y + 8, std::to_string(static_cast<int>(std::lround(levels[i] * 100))) + " %", Type::Note,
               CornerPainter::Ink);
        p.roundedRect(kTrackLeft, y - 3, kTrackRight - kTrackLeft, 6, 3, CornerPainter::Ink);
        // The reverse of setSlider(): a level of 0.5 puts the knob at 140 + 155 = 295, and a click
        // at 295 gives 0.5 again.
        float at = static_cast<float>(kTrackLeft) + levels[i] * static_cast<float>(kTrackRight - kTrackLeft);
        p.ring(at, y, 0, 13, 1.0f, CornerPainter::Ink);
        p.ring(at, y, 0, 10.5f, 1.0f, CornerPainter::Green);
    }
}

void GrownUpsCorner::drawPage()
{
    CornerPainter& p = *m_painter;
    using Type = CornerPainter::Type;
    p.text(20, 14, "Grown-ups' corner", Type::Title, CornerPainter::Ink);
    p.picture(CornerPicture::Sound, 34, 62);
    p.text(52, 52, "How loud the game is when its sound button is on.", Type::Note, CornerPainter::Ink);
    drawSliders();
    p.picture(CornerPicture::Fresh, 34, 254);
    if (m_confirming)
    {
        p.text(52, 244, "Progress and settings go; the paintings stay.", Type::Note, CornerPainter::Ink);
        p.button(kYes, "Yes, afresh", CornerPainter::Pink);
        p.button(kNo, "Cancel", CornerPainter::White);
    }
    else
        p.text(52, 244, "Starts as the first time; the paintings stay.", Type::Note, CornerPainter::Ink);
    p.button(kFresh, "Start fresh", m_confirming ? CornerPainter::White : CornerPainter::Green);
    // Only a build that would send usage hits at all offers the switch; it is off until turned on.
    if (!m_confirming && offersUsageHits())
        p.button(kUsageHits, m_settings.usageHits ? "Usage counts: on" : "Usage counts: off",
                 m_settings.usageHits ? CornerPainter::Green : CornerPainter::White, CornerPicture::Usage);
    p.picture(CornerPicture::Paintings, 34, kListTop - 12);
    std::string heading = "Paintings, newest first";
    if (!m_thumbnails.empty())
        heading += " (" + std::to_string(m_thumbnails.size()) + ")";
    p.text(52, kListTop - 25, heading, Type::Body, CornerPainter::Ink);
    // The status may hold a long path, so only its first 70 bytes are drawn.
    if (!m_status.empty())
        p.text(20, kListTop - 2, m_status.substr(0, 70), Type::Note, CornerPainter::Ink);
    if (m_thumbnails.empty())
        p.wrappedText(20, kListTop + 24, kWidth - 40,
                      "The casts your child paints appear here, newest first: each is kept when the tick is pressed "
                      "in the cast scene. Save puts a copy in your pictures folder.",
                      Type::Note, CornerPainter::Ink);
    // The scroll offset and the early stop match those in click(), so the buttons drawn in a row
    // act on the painting shown there.
    for (int row = 0; row < kVisibleRows; ++row)
    {
        std::size_t index = static_cast<std::size_t>(m_scroll + row);
        if (index >= m_thumbnails.size())
            break;
        drawRow(row, m_thumbnails[index]);
    }
    if (m_thumbnails.size() > static_cast<std::size_t>(kVisibleRows))
        p.text(20, kHeight - 24, "Scroll for more", Type::Note, CornerPainter::Ink);
}

void GrownUpsCorner::drawRow(int row, const Thumbnail& thumb)
{
    CornerPainter& p = *m_painter;
    float top = static_cast<float>(kListTop + 20 + row * kRowHeight);
    p.roundedRect(12, top - 6, kWidth - 24, kThumbHeight + 12, 12, CornerPainter::White);
    p.roundedRect(20, top, kThumbWidth, kThumbHeight, 8, CornerPainter::Sky);
    if (thumb.texture && thumb.width > 0 && thumb.height > 0)
    {
        // The smaller ratio makes the whole picture fit without stretching. A picture of 600 by
        // 800 gets min(0.25, 0.14) = 0.14, so it is drawn 84 by 112 and centred with 33 pixels
        // free on each side.
        float fit = std::min(static_cast<float>(kThumbWidth) / static_cast<float>(thumb.width),
                             static_cast<float>(kThumbHeight) / static_cast<float>(thumb.height));
        SDL_FRect at{20 + (kThumbWidth - thumb.width * fit) / 2, top + (kThumbHeight - thumb.height * fit) / 2,
                     thumb.width * fit, thumb.height * fit};
        SDL_RenderCopyF(m_renderer, thumb.texture, nullptr, &at);
    }
    p.text(185, top + 8, paintingDate(thumb.painting.timeMs), CornerPainter::Type::Body, CornerPainter::Ink);
    p.button(saveRect(row), "Save", CornerPainter::Green);
    p.button(deleteRect(row), "Delete", CornerPainter::Pink);
}

} // namespace host
