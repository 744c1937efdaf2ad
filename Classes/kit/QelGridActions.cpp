/*
 * Turns plain numbers into engine grid effects, which distort a node's picture over a mesh or as
 * separate tiles. Each method forwards its arguments in order, with the cell counts packed into
 * one size; flips and splits take no such size. Nothing is stored between calls.
 */
#include "Classes/kit/QelGridActions.h"

namespace
{
// The engine takes the cell counts as a float size: grid(16, 12) means 16 by 12 cells, not a size
// in points. More cells bend the picture more finely but mean more vertices to move.
engine::Size grid(int gx, int gy)
{
    return engine::Size(static_cast<float>(gx), static_cast<float>(gy));
}
} // namespace

engine::Shaky3D* QelShaky3D::applyShaky3D(float duration, int gx, int gy, int range, bool shakeZ)
{
    return engine::Shaky3D::create(duration, grid(gx, gy), range, shakeZ);
}

// The wave count is unsigned, so a negative int passed in would wrap to a huge number.
engine::Waves3D* QelWaves3D::applyWaves3D(float duration, int gx, int gy, unsigned waves, float amplitude)
{
    return engine::Waves3D::create(duration, grid(gx, gy), waves, amplitude);
}

engine::FlipX3D* QelFlipX3D::applyFlipX3D(float duration)
{
    return engine::FlipX3D::create(duration);
}

engine::FlipY3D* QelFlipY3D::applyFlipY3D(float duration)
{
    return engine::FlipY3D::create(duration);
}

// Centre and radius come before the wave count here, unlike the plain wave effects, which have
// neither.
engine::Ripple3D* QelRipple3D::applyRipple3D(float duration, int gx, int gy, engine::Vec2 centre, float radius,
                                             unsigned waves, float amplitude)
{
    return engine::Ripple3D::create(duration, grid(gx, gy), centre, radius, waves, amplitude);
}

engine::Liquid* QelLiquid::applyLiquid(float duration, int gx, int gy, unsigned waves, float amplitude)
{
    return engine::Liquid::create(duration, grid(gx, gy), waves, amplitude);
}

// The two flags sit side by side and have the same type, so swapping them compiles without
// complaint; with horizontal true and vertical false only the rows sway.
engine::Waves* QelWaves::applyWaves(float duration, int gx, int gy, unsigned waves, float amplitude, bool horizontal,
                                    bool vertical)
{
    return engine::Waves::create(duration, grid(gx, gy), waves, amplitude, horizontal, vertical);
}

engine::Twirl* QelTwirl::applyTwirl(float duration, int gx, int gy, engine::Vec2 centre, unsigned twirls,
                                    float amplitude)
{
    return engine::Twirl::create(duration, grid(gx, gy), centre, twirls, amplitude);
}

engine::ShakyTiles3D* QelShakyTiles3D::applyShakyTiles3D(float duration, int gx, int gy, int range, bool shakeZ)
{
    return engine::ShakyTiles3D::create(duration, grid(gx, gy), range, shakeZ);
}

engine::ShatteredTiles3D* QelShatteredTiles3D::applyShatteredTiles3D(float duration, int gx, int gy, int range,
                                                                     bool shakeZ)
{
    return engine::ShatteredTiles3D::create(duration, grid(gx, gy), range, shakeZ);
}

// The order is drawn from the seed, so passing the same one with the same grid repeats the
// shuffle.
engine::ShuffleTiles* QelShuffleTiles::applyShuffleTiles(float duration, int gx, int gy, unsigned seed)
{
    return engine::ShuffleTiles::create(duration, grid(gx, gy), seed);
}

engine::FadeOutTRTiles* QelFadeOutTRTiles::applyFadeOutTRTiles(float duration, int gx, int gy)
{
    return engine::FadeOutTRTiles::create(duration, grid(gx, gy));
}

engine::FadeOutBLTiles* QelFadeOutBLTiles::applyFadeOutBLTiles(float duration, int gx, int gy)
{
    return engine::FadeOutBLTiles::create(duration, grid(gx, gy));
}

engine::FadeOutUpTiles* QelFadeOutUpTiles::applyFadeOutUpTiles(float duration, int gx, int gy)
{
    return engine::FadeOutUpTiles::create(duration, grid(gx, gy));
}

engine::FadeOutDownTiles* QelFadeOutDownTiles::applyFadeOutDownTiles(float duration, int gx, int gy)
{
    return engine::FadeOutDownTiles::create(duration, grid(gx, gy));
}

// There is no seed parameter, unlike the shuffle: the order comes from the engine's random source.
engine::TurnOffTiles* QelTurnOffTiles::applyTurnOffTiles(float duration, int gx, int gy)
{
    return engine::TurnOffTiles::create(duration, grid(gx, gy));
}

engine::WavesTiles3D* QelWavesTiles3D::applyWavesTiles3D(float duration, int gx, int gy, unsigned waves,
                                                         float amplitude)
{
    return engine::WavesTiles3D::create(duration, grid(gx, gy), waves, amplitude);
}

engine::JumpTiles3D* QelJumpTiles3D::applyJumpTiles3D(float duration, int gx, int gy, unsigned jumps, float amplitude)
{
    return engine::JumpTiles3D::create(duration, grid(gx, gy), jumps, amplitude);
}

// Takes a row count in place of a grid, as each row moves as a whole; 8 cuts the picture into
// eight strips.
engine::SplitRows* QelSplitRows::applySplitRows(float duration, unsigned rows)
{
    return engine::SplitRows::create(duration, rows);
}

engine::SplitCols* QelSplitCols::applySplitCols(float duration, unsigned cols)
{
    return engine::SplitCols::create(duration, cols);
}

engine::Lens3D* QelLens3D::applyLens3D(float duration, int gx, int gy, engine::Vec2 centre, float radius)
{
    return engine::Lens3D::create(duration, grid(gx, gy), centre, radius);
}
