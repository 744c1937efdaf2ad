#pragma once

/// The moments at which a host calls the game. All on the drawing thread.

/// The library was loaded: the platform-call facility is ready. Returns the bridge version
/// reported to the platform (1.4).
int quillonLibraryLoaded();

/// The host has a drawing surface of `width` x `height` pixels. The first report creates the
/// application and launches the game (once per process); a later one means the drawing context was
/// lost and recreated while the game was alive: the host has rebuilt its renderer's GL objects
/// before calling, the foreground notification is posted and the scene continues.
void quillonSurfaceReady(int width, int height);

void quillonEnterBackground();
void quillonEnterForeground();

/// Ends the game: releases every scene and the application object.
void quillonShutdown();
