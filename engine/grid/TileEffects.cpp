/*
 * Computes tile positions for a given t and writes them to the tiled grid. The offsets are taken
 * from the original tiles, not from the last frame's, so they do not pile up. startWithTarget has
 * to come first: it supplies the grid, and the shuffle and switch-off effects size their tile
 * order from it. Entry k of such an order stands for column k % columns, row k / columns.
 */
#include "engine/grid/TileEffects.h"

#include "engine/core/Random.h"
#include "engine/grid/TiledGrid3D.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace engine
{

namespace
{
constexpr float Pi = 3.14159265358979f;

/// A permutation of 0..n-1 that depends only on `seed`: its own generator, so effects replay
/// alike and the engine's random source is not disturbed.
std::vector<std::size_t> seededOrder(std::size_t n, std::uint32_t seed)
{
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A linear congruential generator: unsigned 64-bit arithmetic wraps by definition, so a seed
    // gives the same sequence on any platform.
    std::uint64_t state = seed * 6364136223846793005ull + 1442695040888963407ull;
    // Fisher-Yates from the back: slot k - 1 swaps with one of slots 0 to k - 1, itself included,
    // so values only change places and none is lost or doubled.
    for (std::size_t k = n; k > 1; --k)
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The high bits are used because the low bits of such a generator repeat after short
        // periods.
        std::size_t pick = static_cast<std::size_t>((state >> 33) % k);
        std::swap(order[k - 1], order[pick]);
    }
    return order;
}
} // namespace

ShakyTiles3D* ShakyTiles3D::create(float durationSeconds, Size gridSize, int range, bool shakeZ)
{
    return autoreleased(new ShakyTiles3D(durationSeconds, gridSize, range, shakeZ));
}

ShakyTiles3D::ShakyTiles3D(float durationSeconds, Size gridSize, int range, bool shakeZ)
    : TiledGrid3DAction(durationSeconds, gridSize), m_range(std::abs(range)), m_shakeZ(shakeZ)
{
}

void ShakyTiles3D::shakeAll()
{
    auto jitter = [this](Vec3 corner)
    {
        corner.x += static_cast<float>(Random::range(-m_range, m_range));
        corner.y += static_cast<float>(Random::range(-m_range, m_range));
        if (m_shakeZ)
            corner.z += static_cast<float>(Random::range(-m_range, m_range));
        return corner;
    };
    for (int j = 0; j < rows(); ++j)
        for (int i = 0; i < columns(); ++i)
        {
            // Braces evaluate left to right, so the corners draw their random numbers in a fixed
            // order. Each corner moves by itself, which opens gaps between neighbours.
            TileQuad q = getOriginalTile(i, j);
            setTile(i, j, TileQuad{jitter(q.bl), jitter(q.br), jitter(q.tl), jitter(q.tr)});
        }
}

void ShakyTiles3D::update(float)
{
    shakeAll();
}

ShatteredTiles3D* ShatteredTiles3D::create(float durationSeconds, Size gridSize, int range, bool shakeZ)
{
    return autoreleased(new ShatteredTiles3D(durationSeconds, gridSize, range, shakeZ));
}

void ShatteredTiles3D::startWithTarget(Node* target)
{
    ShakyTiles3D::startWithTarget(target);
    m_shattered = false;
}

// The first update's corners stay in the grid, so later ones write nothing until a restart clears
// the flag.
void ShatteredTiles3D::update(float)
{
    if (m_shattered)
        return;
    shakeAll();
    m_shattered = true;
}

ShuffleTiles* ShuffleTiles::create(float durationSeconds, Size gridSize, std::uint32_t seed)
{
    return autoreleased(new ShuffleTiles(durationSeconds, gridSize, seed));
}

ShuffleTiles::ShuffleTiles(float durationSeconds, Size gridSize, std::uint32_t seed)
    : TiledGrid3DAction(durationSeconds, gridSize), m_seed(seed)
{
}

void ShuffleTiles::startWithTarget(Node* target)
{
    TiledGrid3DAction::startWithTarget(target);
    m_order = seededOrder(static_cast<std::size_t>(columns()) * rows(), m_seed);
}

void ShuffleTiles::update(float t)
{
    const auto cols = static_cast<std::size_t>(columns());
    for (std::size_t k = 0; k < m_order.size(); ++k)
    {
        int i = static_cast<int>(k % cols), j = static_cast<int>(k / cols);
        int di = static_cast<int>(m_order[k] % cols), dj = static_cast<int>(m_order[k] / cols);
        TileQuad from = getOriginalTile(i, j);
        // The offset is between bottom-left corners and moves all four corners alike. In 4
        // columns, k = 1 with m_order[1] = 6 goes from (1, 0) to (2, 1) and is halfway there at t
        // = 0.5.
        Vec3 travel = getOriginalTile(di, dj).bl - from.bl;
        setTile(i, j, from + travel * t);
    }
}

TurnOffTiles* TurnOffTiles::create(float durationSeconds, Size gridSize, std::uint32_t seed)
{
    return autoreleased(new TurnOffTiles(durationSeconds, gridSize, seed));
}

TurnOffTiles* TurnOffTiles::create(float durationSeconds, Size gridSize)
{
    return create(durationSeconds, gridSize, static_cast<std::uint32_t>(Random::next()));
}

TurnOffTiles::TurnOffTiles(float durationSeconds, Size gridSize, std::uint32_t seed)
    : TiledGrid3DAction(durationSeconds, gridSize), m_seed(seed)
{
}

void TurnOffTiles::startWithTarget(Node* target)
{
    TiledGrid3DAction::startWithTarget(target);
    m_order = seededOrder(static_cast<std::size_t>(columns()) * rows(), m_seed);
}

void TurnOffTiles::update(float t)
{
    const auto cols = static_cast<std::size_t>(columns());
    // Truncation keeps a tile on until its full share of time has passed: with 12 tiles, t = 0.5
    // gives 6 off and only t = 1 gives 12.
    const auto off = static_cast<std::size_t>(t * static_cast<float>(m_order.size()));
    for (std::size_t k = 0; k < m_order.size(); ++k)
    {
        int i = static_cast<int>(m_order[k] % cols), j = static_cast<int>(m_order[k] / cols);
        if (k < off)
            grid().turnOffTile(i, j);
        else
            grid().turnOnTile(i, j);
    }
}

WavesTiles3D* WavesTiles3D::create(float durationSeconds, Size gridSize, unsigned waves, float amplitude)
{
    return autoreleased(new WavesTiles3D(durationSeconds, gridSize, waves, amplitude));
}

WavesTiles3D::WavesTiles3D(float durationSeconds, Size gridSize, unsigned waves, float amplitude)
    : TiledGrid3DAction(durationSeconds, gridSize), m_waves(waves), m_amplitude(amplitude)
{
}

void WavesTiles3D::update(float t)
{
    const float wave = t * Pi * 2.0f * static_cast<float>(m_waves);
    for (int j = 0; j < rows(); ++j)
        for (int i = 0; i < columns(); ++i)
        {
            TileQuad q = getOriginalTile(i, j);
            // One z serves the whole tile, taken from its bottom-left corner. A corner with x + y
            // = 157 has a phase of 1.57 at t = 0, so that tile starts near full height.
            float z = std::sin(wave + (q.bl.x + q.bl.y) * 0.01f) * m_amplitude * getAmplitudeRate();
            setTile(i, j, q + Vec3(0, 0, z));
        }
}

JumpTiles3D* JumpTiles3D::create(float durationSeconds, Size gridSize, unsigned jumps, float amplitude)
{
    return autoreleased(new JumpTiles3D(durationSeconds, gridSize, jumps, amplitude));
}

JumpTiles3D::JumpTiles3D(float durationSeconds, Size gridSize, unsigned jumps, float amplitude)
    : TiledGrid3DAction(durationSeconds, gridSize), m_jumps(jumps), m_amplitude(amplitude)
{
}

void JumpTiles3D::update(float t)
{
    // Each jump is half a sine: one colour of the board goes up and back while the other goes
    // down and back; the next jump swaps them.
    const float z = std::sin(t * Pi * static_cast<float>(m_jumps)) * m_amplitude * getAmplitudeRate();
    // With 2 jumps and a positive amplitude, z peaks at t = 0.25, is 0 at 0.5 and is lowest at
    // 0.75. Side neighbours get opposite signs.
    for (int j = 0; j < rows(); ++j)
        for (int i = 0; i < columns(); ++i)
            setTile(i, j, getOriginalTile(i, j) + Vec3(0, 0, (i + j) % 2 == 0 ? z : -z));
}

SplitRows* SplitRows::create(float durationSeconds, unsigned rows)
{
    return autoreleased(new SplitRows(durationSeconds, rows));
}

SplitRows::SplitRows(float durationSeconds, unsigned rows)
    : TiledGrid3DAction(durationSeconds, Size(1, static_cast<float>(rows)))
{
}

void SplitRows::update(float t)
{
    // With a width of 480, t = 0.25 moves the even rows 120 right and the odd rows 120 left; at t
    // = 1 the shift is a full width.
    const float travel = grid().getCaptureSize().width * t;
    for (int j = 0; j < rows(); ++j)
        setTile(0, j, getOriginalTile(0, j) + Vec3(j % 2 == 0 ? travel : -travel, 0, 0));
}

SplitCols* SplitCols::create(float durationSeconds, unsigned columns)
{
    return autoreleased(new SplitCols(durationSeconds, columns));
}

SplitCols::SplitCols(float durationSeconds, unsigned columns)
    : TiledGrid3DAction(durationSeconds, Size(static_cast<float>(columns), 1))
{
}

void SplitCols::update(float t)
{
    // Height, not width, sets the travel here, as columns leave through the top and bottom.
    const float travel = grid().getCaptureSize().height * t;
    for (int i = 0; i < columns(); ++i)
        setTile(i, 0, getOriginalTile(i, 0) + Vec3(0, i % 2 == 0 ? travel : -travel, 0));
}

} // namespace engine
