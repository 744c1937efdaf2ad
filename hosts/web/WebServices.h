#pragma once

namespace host
{

/// Fills the engine's services for the browser: HTTP through fetch, the key-value store in local
/// storage, message boxes and the game's platform calls as DOM events for the page
/// ("quillon:messagebox" with title and text; "quillon:platform" with className, method,
/// signature and arguments). The page answers through the module's exported functions
/// quillon_web_scale_view(text), quillon_web_ad_available() and quillon_web_video_shown().
void installWebServices();

/// Abandons HTTP requests in flight and removes the handlers; no service callback runs after it.
void shutdownWebServices();

} // namespace host
