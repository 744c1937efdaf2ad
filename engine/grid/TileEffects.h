#pragma once

#include "engine/grid/GridAction.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// Every tile's corners jitter by up to `range` points each frame (also in depth with `shakeZ`).
class ShakyTiles3D : public TiledGrid3DAction
{
public:
    static ShakyTiles3D* create(float durationSeconds, Size gridSize, int range, bool shakeZ);
    void update(float t) override;

protected:
    ShakyTiles3D(float durationSeconds, Size gridSize, int range, bool shakeZ);
    void shakeAll();

private:
    int m_range;
    bool m_shakeZ;
};

/// The picture cracks into tiles whose corners are knocked out of place once, at the start, and
/// stay so for the duration.
class ShatteredTiles3D : public ShakyTiles3D
{
public:
    static ShatteredTiles3D* create(float durationSeconds, Size gridSize, int range, bool shakeZ);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    using ShakyTiles3D::ShakyTiles3D;
    bool m_shattered = false;
};

/// The tiles slide, all at once, each to the place of another, in an order drawn from `seed`
/// (the same seed gives the same shuffle).
class ShuffleTiles : public TiledGrid3DAction
{
public:
    static ShuffleTiles* create(float durationSeconds, Size gridSize, std::uint32_t seed);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ShuffleTiles(float durationSeconds, Size gridSize, std::uint32_t seed);
    std::uint32_t m_seed;
    std::vector<std::size_t> m_order;
};

/// The tiles switch off one by one in an order drawn from `seed`; at the end none is left.
class TurnOffTiles : public TiledGrid3DAction
{
public:
    static TurnOffTiles* create(float durationSeconds, Size gridSize, std::uint32_t seed);
    /// The order is drawn from the engine's random source (seeded by the host).
    static TurnOffTiles* create(float durationSeconds, Size gridSize);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TurnOffTiles(float durationSeconds, Size gridSize, std::uint32_t seed);
    std::uint32_t m_seed;
    std::vector<std::size_t> m_order;
};

/// The tiles rise and fall towards the viewer in diagonal waves, each tile flat.
class WavesTiles3D : public TiledGrid3DAction
{
public:
    static WavesTiles3D* create(float durationSeconds, Size gridSize, unsigned waves, float amplitude);
    void update(float t) override;

private:
    WavesTiles3D(float durationSeconds, Size gridSize, unsigned waves, float amplitude);
    unsigned m_waves;
    float m_amplitude;
};

/// Tiles in a checkerboard jump, `jumps` times: in each jump the tiles of one colour rise
/// towards the viewer and settle while the others sink away and come back; then they swap.
class JumpTiles3D : public TiledGrid3DAction
{
public:
    static JumpTiles3D* create(float durationSeconds, Size gridSize, unsigned jumps, float amplitude);
    void update(float t) override;

private:
    JumpTiles3D(float durationSeconds, Size gridSize, unsigned jumps, float amplitude);
    unsigned m_jumps;
    float m_amplitude;
};

/// The picture splits into `rows` rows that slide out of the window, alternately to the right
/// (the bottom row) and to the left.
class SplitRows : public TiledGrid3DAction
{
public:
    static SplitRows* create(float durationSeconds, unsigned rows);
    void update(float t) override;

private:
    SplitRows(float durationSeconds, unsigned rows);
};

/// The picture splits into `columns` columns that slide out of the window, alternately up (the
/// leftmost column) and down.
class SplitCols : public TiledGrid3DAction
{
public:
    static SplitCols* create(float durationSeconds, unsigned columns);
    void update(float t) override;

private:
    SplitCols(float durationSeconds, unsigned columns);
};

} // namespace engine
