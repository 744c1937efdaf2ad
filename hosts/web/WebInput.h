#pragma once

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;

namespace host
{

class WebCanvas;

/// The page's input for the game: one finger of the touch screen (the others are ignored until it
/// lifts), the mouse's left button as a finger, Escape, Backspace and the browser's back gesture as
/// the back key. Touches on the canvas never scroll or zoom the page.
class WebInput
{
public:
    explicit WebInput(const WebCanvas& canvas) : m_canvas(canvas) {}
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    /// Starts listening. Call once the game runs.
    void install();

private:
    enum class Phase
    {
        Began,
        Moved,
        Ended,
        Cancelled
    };

    friend struct WebInputCallbacks;

    void touch(int type, const EmscriptenTouchEvent* event);
    bool mouse(int type, const EmscriptenMouseEvent* event);
    void deliver(Phase phase, double clientX, double clientY);

    const WebCanvas& m_canvas;
    long m_activeTouch = -1; // identifier of the finger in use, or -1
    bool m_mouseDown = false;
    bool m_installed = false;
};

} // namespace host
