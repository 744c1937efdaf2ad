#pragma once

#include "engine/grid/FadeOutTiles.h"
#include "engine/grid/FlipEffects.h"
#include "engine/grid/TileEffects.h"
#include "engine/grid/WaveEffects.h"

// Grid effects: the duration first, then the grid as gx x gy cells. Each returns a new
// autoreleased engine action to run on a node.

/// Vertices jitter by up to `range` points (and in depth with `shakeZ`).
class QelShaky3D
{
public:
    QelShaky3D() = delete;
    static engine::Shaky3D* applyShaky3D(float duration, int gx, int gy, int range, bool shakeZ);
};

/// Waves rolling towards the viewer.
class QelWaves3D
{
public:
    QelWaves3D() = delete;
    static engine::Waves3D* applyWaves3D(float duration, int gx, int gy, unsigned waves, float amplitude);
};

/// Half a turn about the vertical line through the node's centre.
class QelFlipX3D
{
public:
    QelFlipX3D() = delete;
    static engine::FlipX3D* applyFlipX3D(float duration);
};

/// Half a turn about the horizontal line through the node's centre.
class QelFlipY3D
{
public:
    QelFlipY3D() = delete;
    static engine::FlipY3D* applyFlipY3D(float duration);
};

/// Rings spreading from `centre` out to `radius`.
class QelRipple3D
{
public:
    QelRipple3D() = delete;
    static engine::Ripple3D* applyRipple3D(float duration, int gx, int gy, engine::Vec2 centre, float radius,
                                           unsigned waves, float amplitude);
};

/// The inside wobbles like liquid.
class QelLiquid
{
public:
    QelLiquid() = delete;
    static engine::Liquid* applyLiquid(float duration, int gx, int gy, unsigned waves, float amplitude);
};

/// Flat waves: `horizontal` rows sway up and down, `vertical` columns sway sideways.
class QelWaves
{
public:
    QelWaves() = delete;
    static engine::Waves* applyWaves(float duration, int gx, int gy, unsigned waves, float amplitude, bool horizontal,
                                     bool vertical);
};

/// The picture wrung around `centre`.
class QelTwirl
{
public:
    QelTwirl() = delete;
    static engine::Twirl* applyTwirl(float duration, int gx, int gy, engine::Vec2 centre, unsigned twirls,
                                     float amplitude);
};

/// Tiles jitter by up to `range` points.
class QelShakyTiles3D
{
public:
    QelShakyTiles3D() = delete;
    static engine::ShakyTiles3D* applyShakyTiles3D(float duration, int gx, int gy, int range, bool shakeZ);
};

/// Tiles knocked out of place once and left so.
class QelShatteredTiles3D
{
public:
    QelShatteredTiles3D() = delete;
    static engine::ShatteredTiles3D* applyShatteredTiles3D(float duration, int gx, int gy, int range, bool shakeZ);
};

/// Tiles slide to each other's places in an order drawn from `seed`.
class QelShuffleTiles
{
public:
    QelShuffleTiles() = delete;
    static engine::ShuffleTiles* applyShuffleTiles(float duration, int gx, int gy, unsigned seed);
};

/// Tiles shrink away from the bottom-left corner towards the top-right one.
class QelFadeOutTRTiles
{
public:
    QelFadeOutTRTiles() = delete;
    static engine::FadeOutTRTiles* applyFadeOutTRTiles(float duration, int gx, int gy);
};

/// Tiles shrink away from the top-right corner towards the bottom-left one.
class QelFadeOutBLTiles
{
public:
    QelFadeOutBLTiles() = delete;
    static engine::FadeOutBLTiles* applyFadeOutBLTiles(float duration, int gx, int gy);
};

/// Tiles thin away from the bottom upwards.
class QelFadeOutUpTiles
{
public:
    QelFadeOutUpTiles() = delete;
    static engine::FadeOutUpTiles* applyFadeOutUpTiles(float duration, int gx, int gy);
};

/// Tiles thin away from the top downwards.
class QelFadeOutDownTiles
{
public:
    QelFadeOutDownTiles() = delete;
    static engine::FadeOutDownTiles* applyFadeOutDownTiles(float duration, int gx, int gy);
};

/// Tiles switch off one by one in random order (the engine's seeded random source).
class QelTurnOffTiles
{
public:
    QelTurnOffTiles() = delete;
    static engine::TurnOffTiles* applyTurnOffTiles(float duration, int gx, int gy);
};

/// Tiles rise and fall in waves.
class QelWavesTiles3D
{
public:
    QelWavesTiles3D() = delete;
    static engine::WavesTiles3D* applyWavesTiles3D(float duration, int gx, int gy, unsigned waves, float amplitude);
};

/// Tiles in a checkerboard jump towards and away from the viewer in turn.
class QelJumpTiles3D
{
public:
    QelJumpTiles3D() = delete;
    static engine::JumpTiles3D* applyJumpTiles3D(float duration, int gx, int gy, unsigned jumps, float amplitude);
};

/// Rows slide out alternately right and left.
class QelSplitRows
{
public:
    QelSplitRows() = delete;
    static engine::SplitRows* applySplitRows(float duration, unsigned rows);
};

/// Columns slide out alternately up and down.
class QelSplitCols
{
public:
    QelSplitCols() = delete;
    static engine::SplitCols* applySplitCols(float duration, unsigned cols);
};

/// A magnifying lens of `radius` points over `centre`.
class QelLens3D
{
public:
    QelLens3D() = delete;
    static engine::Lens3D* applyLens3D(float duration, int gx, int gy, engine::Vec2 centre, float radius);
};
