#pragma once

#include "hosts/desktop/CornerSettings.h"
#include "hosts/desktop/PaintingGallery.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace host
{

class CornerPainter;

/// The grown-ups' corner of the desktop game: a small window of its own, opened with a key, that
/// first shows only a padlock to hold for three seconds (a child's click does nothing), then the
/// volumes of music and effects, a fresh start behind a confirmation, and the paintings, newest
/// first, each with its date, a button that saves a copy in the pictures folder and one that
/// deletes it; an empty gallery says what will come there. Drawn with SDL's software renderer, so
/// it never touches the game's GL context, in the game's own look (CornerPainter).
class GrownUpsCorner
{
public:
    static constexpr double HoldSeconds = 3.0;

    struct Actions
    {
        std::function<void(const CornerSettings&)> settingsChanged;
        std::function<void()> startFresh;
    };

    GrownUpsCorner(PaintingGallery& gallery, CornerSettings settings, Actions actions);
    ~GrownUpsCorner();
    GrownUpsCorner(const GrownUpsCorner&) = delete;
    GrownUpsCorner& operator=(const GrownUpsCorner&) = delete;

    /// Opens the window at the padlock (or raises it when open).
    void open();
    void close();
    bool isOpen() const { return m_window != nullptr; }
    /// True for events of the corner's window (which it then handles).
    bool handle(const SDL_Event& event);
    /// Passes the hold's time and draws; call once a frame while open.
    void frame();
    /// A painting was kept: the list is read again.
    void paintingsChanged();
    unsigned getWindowId() const;
    const CornerSettings& getSettings() const { return m_settings; }

private:
    struct Thumbnail
    {
        PaintingGallery::Painting painting;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    void click(int x, int y);
    void drag(int x);
    void release();
    void draw();
    void drawGate();
    void drawPage();
    void drawSliders();
    void drawRow(int row, const Thumbnail& thumb);
    void loadThumbnails();
    void dropThumbnails();
    void setSlider(int which, int x);
    static bool offersUsageHits();

    PaintingGallery& m_gallery;
    CornerSettings m_settings;
    Actions m_actions;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<CornerPainter> m_painter;
    bool m_passed = false;
    double m_holdStart = -1; // seconds, while the padlock is held
    int m_dragging = -1;     // the slider being dragged (0 music, 1 effects)
    bool m_confirming = false;
    int m_scroll = 0;
    std::string m_status;
    std::vector<Thumbnail> m_thumbnails;
};

} // namespace host
