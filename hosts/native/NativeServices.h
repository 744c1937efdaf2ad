#pragma once

/// Whether the platform side writes a log line for each platform call it receives (the desktop
/// host does; the headless host's trace records the calls already).
enum class PlatformCallLogging
{
    Off,
    On
};

/// Whether the platform side answers the cross-promotion's methods. The desktop has no promotion
/// to show; the headless host answers them so that its trace and the tests see the whole menu.
enum class Promotion
{
    None,
    Offered
};

/// Fills the engine's services for the native hosts: the libcurl HTTP transport, a message box
/// that writes to the log instead of waiting for a click, and handlers for the static methods of
/// the game's platform activity. Call once on the drawing thread before the game launches.
void installNativeServices(PlatformCallLogging logging, Promotion promotion);

/// Stops the HTTP worker and drops undelivered responses; call on the drawing thread before the
/// director is torn down. No service callback runs after it.
void shutdownNativeServices();
