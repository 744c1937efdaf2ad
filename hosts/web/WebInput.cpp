/*
 * Turns the browser's touch, mouse and keyboard events into one finger and a back key for the
 * engine's Director. Emscripten calls the static functions of WebInputCallbacks, which hand
 * touches and mouse events to the WebInput registered with them; touch() and mouse() decide which
 * events count, and deliver() converts the position and queues it. m_activeTouch and m_mouseDown
 * exclude each other, so a press begun on one device must end before the other can begin one.
 */
#include "hosts/web/WebInput.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "hosts/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

namespace host
{

namespace
{

constexpr int Finger = 0; // the engine sees one finger, whichever device it comes from
const char* const Window = EMSCRIPTEN_EVENT_TARGET_WINDOW;

} // namespace

/// The browser's callbacks, in the exact types it calls them through.
struct WebInputCallbacks
{
    static EM_BOOL touch(int type, const EmscriptenTouchEvent* event, void* self)
    {
        static_cast<WebInput*>(self)->touch(type, event);
        return EM_TRUE; // no scrolling, no zooming, no mouse events made up from the touch
    }

    // EM_TRUE makes Emscripten cancel the browser's default action, so the page keeps its normal
    // mouse behaviour except during a press.
    static EM_BOOL mouse(int type, const EmscriptenMouseEvent* event, void* self)
    {
        return static_cast<WebInput*>(self)->mouse(type, event) ? EM_TRUE : EM_FALSE;
    }

    static EM_BOOL key(int, const EmscriptenKeyboardEvent* key, void*)
    {
        bool back = std::strcmp(key->key, "Escape") == 0 || std::strcmp(key->key, "Backspace") == 0 ||
                    std::strcmp(key->key, "GoBack") == 0 || std::strcmp(key->key, "BrowserBack") == 0;
        if (!back)
            return EM_FALSE;
        // A held key repeats: the repeats queue nothing but are still consumed, so the browser
        // does not act on them either.
        if (!key->repeat)
            engine::Director::getInstance().queueBackKey();
        return EM_TRUE;
    }
};

WebInput::~WebInput()
{
    if (!m_installed)
        return;
    // The listeners hold a plain pointer to this object and must go before it does. The call
    // removes every listener set through Emscripten's HTML5 API, whoever set it.
    emscripten_html5_remove_all_event_listeners();
}

void WebInput::install()
{
    if (m_installed)
        return;
    m_installed = true;
    const char* canvas = WebCanvas::Selector;
    emscripten_set_touchstart_callback(canvas, this, EM_FALSE, &WebInputCallbacks::touch);
    emscripten_set_touchmove_callback(canvas, this, EM_FALSE, &WebInputCallbacks::touch);
    emscripten_set_touchend_callback(canvas, this, EM_FALSE, &WebInputCallbacks::touch);
    emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, &WebInputCallbacks::touch);
    emscripten_set_mousedown_callback(canvas, this, EM_FALSE, &WebInputCallbacks::mouse);
    // Moves and the release are followed outside the canvas too, so a drag that leaves it ends.
    emscripten_set_mousemove_callback(Window, this, EM_FALSE, &WebInputCallbacks::mouse);
    emscripten_set_mouseup_callback(Window, this, EM_FALSE, &WebInputCallbacks::mouse);
    emscripten_set_keydown_callback(Window, this, EM_FALSE, &WebInputCallbacks::key);
}

void WebInput::touch(int type, const EmscriptenTouchEvent* e)
{
    for (int i = 0; i < e->numTouches; ++i)
    {
        const EmscriptenTouchPoint& point = e->touches[i];
        // The list also holds fingers that are down but had no part in this event.
        if (!point.isChanged)
            continue;
        // With fingers 5 and 7: 5 lands and is followed, 7 lands and is skipped. When 5 lifts, the
        // moves of 7 still match nothing; it has to land again to count.
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && m_activeTouch < 0 && !m_mouseDown)
        {
            m_activeTouch = point.identifier;
            deliver(Phase::Began, point.clientX, point.clientY);
            continue;
        }
        if (point.identifier != m_activeTouch || type == EMSCRIPTEN_EVENT_TOUCHSTART)
            continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            deliver(Phase::Moved, point.clientX, point.clientY);
        else
        {
            m_activeTouch = -1;
            deliver(type == EMSCRIPTEN_EVENT_TOUCHEND ? Phase::Ended : Phase::Cancelled, point.clientX, point.clientY);
        }
    }
}

bool WebInput::mouse(int type, const EmscriptenMouseEvent* e)
{
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
    {
        if (e->button != 0 || m_activeTouch >= 0 || m_mouseDown)
            return false;
        m_mouseDown = true;
        deliver(Phase::Began, e->clientX, e->clientY);
        return true;
    }
    if (!m_mouseDown)
        return false;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
        deliver(Phase::Moved, e->clientX, e->clientY);
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0)
    {
        m_mouseDown = false;
        deliver(Phase::Ended, e->clientX, e->clientY);
    }
    // During a press another button's release is consumed too, but the drag goes on.
    return true;
}

void WebInput::deliver(Phase phase, double clientX, double clientY)
{
    // Indexed by the value of Phase, so both must keep the same order.
    static const engine::TouchPhase phases[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                engine::TouchPhase::Ended, engine::TouchPhase::Cancelled};
    engine::Director& director = engine::Director::getInstance();
    engine::Vec2 view = director.getView().frameToView(m_canvas.clientToPixels(clientX, clientY));
    director.queueTouch(phases[static_cast<int>(phase)], Finger, view);
}

} // namespace host
