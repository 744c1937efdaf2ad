/*
 * Hands decoded pictures to SDL: surfaceOver lends an image's pixels to a surface, and textureOf
 * uses such a surface as a short-lived step towards a texture.
 */
#include "hosts/desktop/SdlPictures.h"

#include "engine/core/Log.h"
#include "engine/resources/Image.h"

#include <SDL.h>

namespace host
{

SDL_Surface* surfaceOver(engine::Image& image)
{
    // Images hold RGBA bytes in that order, which SDL names ABGR8888 on a little-endian machine.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image.getData().data(), image.getWidth(), image.getHeight(), 32, image.getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        engine::logError("Cannot hand a picture to SDL: %s", SDL_GetError());
    return surface;
}

SDL_Texture* textureOf(SDL_Renderer* renderer, engine::Image& image)
{
    SDL_Surface* surface = surfaceOver(image);
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // Freed before the texture is checked, so neither outcome leaks it. The texture holds its own
    // copy of the pixels, and freeing the surface leaves the image's memory alone.
    SDL_FreeSurface(surface);
    if (!texture)
    {
        engine::logError("Cannot make a texture of a picture: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace host
