#pragma once

/// Gives the engine's audio the FFmpeg decoder and the SDL2 sound card. Call after SDL_Init (it
/// starts SDL's audio part itself). Without a usable sound card it logs one line, returns false and
/// the game runs silent.
bool installDesktopAudio();
/// Closes the sound card and drops every sound. Call before SDL_Quit.
void shutdownDesktopAudio();
