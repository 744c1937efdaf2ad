/*
 * Forwards each call to the engine's shared texture cache and keeps no state, so a release made
 * here affects every other user of that cache.
 */
#include "Classes/kit/QelMemoryManagement.h"

#include "engine/textures/TextureCache.h"

void QelMemoryManagement::releaseAllImageCatch()
{
    engine::TextureCache::getInstance().removeAllTextures();
}

void QelMemoryManagement::releaseUnusedImageCatch()
{
    engine::TextureCache::getInstance().removeUnusedTextures();
}

void QelMemoryManagement::releaseImageCatchForName(const std::string& name)
{
    engine::TextureCache::getInstance().removeTextureForKey(name);
}

void QelMemoryManagement::fetchImageCatchMemory()
{
    engine::TextureCache::getInstance().dumpCachedTextureInfo();
}
