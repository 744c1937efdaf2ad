/*
 * Shrinks each tile about its centre according to how far a moving front has passed it. On each
 * update the base class asks the subclass for a tile's sweep position, turns the front's lead over
 * it into a scale, and either rewrites the tile or turns it off. Two kinds derive the position
 * from tile indices; their opposites subtract that from 1.
 */
#include "engine/grid/FadeOutTiles.h"

#include "engine/grid/TiledGrid3D.h"

#include <algorithm>

namespace engine
{

namespace
{
constexpr float Softness = 0.3f; // share of the sweep a tile takes to vanish
}

float FadeOutTiles::along(int index, int count) const
{
    // A single tile has no spread to divide by, so it sits at the start of the sweep.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

void FadeOutTiles::shrinkTile(int i, int j, float scale)
{
    // Starts from the original tile, so the scales of successive updates do not compound.
    TileQuad q = getOriginalTile(i, j);
    Vec3 c = q.centre();
    auto toward = [&](Vec3 corner)
    {
        Vec3 d = corner - c;
        return shrinksVerticallyOnly() ? Vec3(corner.x, c.y + d.y * scale, corner.z) : c + d * scale;
    };
    setTile(i, j, TileQuad{toward(q.bl), toward(q.br), toward(q.tl), toward(q.tr)});
}

void FadeOutTiles::update(float t)
{
    // The front runs from 0 to 1 + Softness so that the last tiles are gone exactly at the end.
    const float front = t * (1 + Softness);
    for (int j = 0; j < rows(); ++j)
        for (int i = 0; i < columns(); ++i)
        {
            // At t = 0.5 the front is at 0.65, so a tile at 0.5 has passed 0.15 / 0.3 and is drawn
            // at half size.
            float passed = (front - sweepPosition(i, j)) / Softness;
            float scale = 1 - std::clamp(passed, 0.0f, 1.0f);
            if (scale <= 0)
                grid().turnOffTile(i, j);
            else
                shrinkTile(i, j, scale);
        }
}

FadeOutTRTiles* FadeOutTRTiles::create(float durationSeconds, Size gridSize)
{
    return autoreleased(new FadeOutTRTiles(durationSeconds, gridSize));
}

float FadeOutTRTiles::sweepPosition(int i, int j) const
{
    // On a 4 x 3 grid i + j runs from 0 to 5 and count is 6, so the far corner gives 5 / 5 = 1.
    return along(i + j, columns() + rows() - 1);
}

FadeOutBLTiles* FadeOutBLTiles::create(float durationSeconds, Size gridSize)
{
    return autoreleased(new FadeOutBLTiles(durationSeconds, gridSize));
}

float FadeOutBLTiles::sweepPosition(int i, int j) const
{
    // The call must be qualified; a plain virtual call would come back here and recurse without
    // end.
    return 1 - FadeOutTRTiles::sweepPosition(i, j);
}

FadeOutUpTiles* FadeOutUpTiles::create(float durationSeconds, Size gridSize)
{
    return autoreleased(new FadeOutUpTiles(durationSeconds, gridSize));
}

float FadeOutUpTiles::sweepPosition(int, int j) const
{
    return along(j, rows());
}

FadeOutDownTiles* FadeOutDownTiles::create(float durationSeconds, Size gridSize)
{
    return autoreleased(new FadeOutDownTiles(durationSeconds, gridSize));
}

float FadeOutDownTiles::sweepPosition(int i, int j) const
{
    return 1 - FadeOutUpTiles::sweepPosition(i, j);
}

} // namespace engine
