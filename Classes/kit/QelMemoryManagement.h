#pragma once

#include <string>

/// The shared texture cache, in the toolkit's words. All static.
class QelMemoryManagement
{
public:
    /// Drops every cached texture; pictures on screen keep theirs.
    static void releaseAllImageCatch();
    /// Drops the textures that no picture uses.
    static void releaseUnusedImageCatch();
    static void releaseImageCatchForName(const std::string& name);
    /// Writes the cache's usage report to the log.
    static void fetchImageCatchMemory();
};
