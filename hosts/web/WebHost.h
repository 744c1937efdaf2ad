#pragma once

#include "hosts/web/WebCanvas.h"
#include "hosts/web/WebInput.h"
#include "hosts/web/WebTrace.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class GLRenderer;
}

namespace host
{

/// The game in a browser page. Starting makes the WebGL context, the renderer and the backends
/// while the page's loader brings the first group of resources (what the main menu needs) and
/// the saved files are read back; once both are in the game launches and runs on the page's
/// animation frames. The later groups arrive while it plays, and each scene waits for its own.
/// The page learns of it all through DOM events: "quillon:firstframe" (with `ms`, since the page
/// began loading), "quillon:waiting" (`scene`: the scene being waited for, empty when none),
/// "quillon:preloading" (`scenes`: those whose preloads wait for their files) and
/// "quillon:nowebgl". One instance per page.
class WebHost
{
public:
    static constexpr const char* ResourceFolder = "/resources";
    static constexpr const char* WritableFolder = "/persistent/";

    WebHost();
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// False (and "quillon:nowebgl" for the page) when the browser has no WebGL.
    bool start();
    /// Called by the page when the first resources and the saved files are in.
    void launch();
    void backKey();
    /// The page's canvas lost its WebGL context: nothing is drawn until it is back.
    void contextLost();
    /// The context is back: every GL object is made again and the scene carries on.
    void contextRestored();
    /// Every group of resources is in: scenes no longer wait for files.
    void filesComplete();
    /// Draws the scene as it stands once more, whole and at once (the browser tests hold the game
    /// and compare what drawing only the changes left on the canvas with this).
    void drawWholeFrame();

private:
    friend struct WebHostCallbacks;

    void frame();
    void resize();
    void setVisible(bool visible);
    /// "quillon:waiting" (`scene`, empty when none) whenever the scene being waited for changes,
    /// and "quillon:preloading" (`scenes`) whenever those waiting to be preloaded do.
    void reportWaiting();

    WebCanvas m_canvas;
    WebTrace m_trace;
    WebInput m_input;
    std::unique_ptr<engine::GLRenderer> m_renderer;
    double m_lastFrameMs = 0;
    bool m_launched = false;
    bool m_firstFrameDrawn = false;
    bool m_visible = true;
    bool m_contextLost = false;
    std::string m_waitingScene;
    std::vector<std::string> m_preloadingScenes;
};

} // namespace host
