#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine
{
class Image;
}

namespace host
{

/// An SDL surface over a decoded picture's pixels (no copy: the picture must outlive it), or
/// null with a log line. The caller frees it.
SDL_Surface* surfaceOver(engine::Image& image);

/// A texture of `renderer` made from a decoded picture, blending by its alpha; null with a log
/// line when SDL cannot make it. The caller destroys it.
SDL_Texture* textureOf(SDL_Renderer* renderer, engine::Image& image);

} // namespace host
