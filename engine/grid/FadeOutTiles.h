#pragma once

#include "engine/grid/GridAction.h"

namespace engine
{

/// Tiles shrink away as a front sweeps across the picture; at the end no tile is left. Each
/// kind names the direction the front travels in. A tile takes the front's last 30 % of the
/// way to vanish, so the edge between kept and vanished tiles is soft.
class FadeOutTiles : public TiledGrid3DAction
{
public:
    void update(float t) override;

protected:
    using TiledGrid3DAction::TiledGrid3DAction;
    /// Where tile (i, j) lies along the sweep, 0 where the front starts and 1 where it ends.
    virtual float sweepPosition(int i, int j) const = 0;
    /// Stripes shrink in height only; square tiles shrink both ways.
    virtual bool shrinksVerticallyOnly() const { return false; }
    float along(int index, int count) const;

private:
    void shrinkTile(int i, int j, float scale);
};

/// The front starts at the bottom-left corner and travels to the top-right one.
class FadeOutTRTiles : public FadeOutTiles
{
public:
    static FadeOutTRTiles* create(float durationSeconds, Size gridSize);

protected:
    using FadeOutTiles::FadeOutTiles;
    float sweepPosition(int i, int j) const override;
};

/// The front starts at the top-right corner and travels to the bottom-left one.
class FadeOutBLTiles : public FadeOutTRTiles
{
public:
    static FadeOutBLTiles* create(float durationSeconds, Size gridSize);

private:
    using FadeOutTRTiles::FadeOutTRTiles;
    float sweepPosition(int i, int j) const override;
};

/// The front starts at the bottom and travels up; tiles thin out into horizontal stripes.
class FadeOutUpTiles : public FadeOutTiles
{
public:
    static FadeOutUpTiles* create(float durationSeconds, Size gridSize);

protected:
    using FadeOutTiles::FadeOutTiles;
    float sweepPosition(int i, int j) const override;
    bool shrinksVerticallyOnly() const override { return true; }
};

/// The front starts at the top and travels down.
class FadeOutDownTiles : public FadeOutUpTiles
{
public:
    static FadeOutDownTiles* create(float durationSeconds, Size gridSize);

private:
    using FadeOutUpTiles::FadeOutUpTiles;
    float sweepPosition(int i, int j) const override;
};

} // namespace engine
