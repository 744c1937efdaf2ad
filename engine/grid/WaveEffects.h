#pragma once

#include "engine/grid/GridAction.h"

namespace engine
{

/// The picture rises and falls towards the viewer in diagonal waves: `waves` full waves pass
/// over the duration, `amplitude` points high.
class Waves3D : public Grid3DAction
{
public:
    static Waves3D* create(float durationSeconds, Size gridSize, unsigned waves, float amplitude);
    void update(float t) override;

private:
    Waves3D(float durationSeconds, Size gridSize, unsigned waves, float amplitude);
    unsigned m_waves;
    float m_amplitude;
};

/// Flat waves in the picture's plane. `vertical`: the columns sway sideways, each height with
/// its own phase (vertical wave lines); `horizontal`: the rows sway up and down.
class Waves : public Grid3DAction
{
public:
    static Waves* create(float durationSeconds, Size gridSize, unsigned waves, float amplitude, bool horizontal,
                         bool vertical);
    void update(float t) override;

private:
    Waves(float durationSeconds, Size gridSize, unsigned waves, float amplitude, bool horizontal, bool vertical);
    unsigned m_waves;
    float m_amplitude;
    bool m_horizontal;
    bool m_vertical;
};

/// The picture wobbles like liquid: inner vertices swing both ways, the edges stay put.
class Liquid : public Grid3DAction
{
public:
    static Liquid* create(float durationSeconds, Size gridSize, unsigned waves, float amplitude);
    void update(float t) override;

private:
    Liquid(float durationSeconds, Size gridSize, unsigned waves, float amplitude);
    unsigned m_waves;
    float m_amplitude;
};

/// Rings spread from `centre` (world design points) like a drop in water, fading out towards
/// `radius`.
class Ripple3D : public Grid3DAction
{
public:
    static Ripple3D* create(float durationSeconds, Size gridSize, Vec2 centre, float radius, unsigned waves,
                            float amplitude);
    void update(float t) override;

private:
    Ripple3D(float durationSeconds, Size gridSize, Vec2 centre, float radius, unsigned waves, float amplitude);
    Vec2 m_centre;
    float m_radius;
    unsigned m_waves;
    float m_amplitude;
};

/// The picture is wrung around `centre`: it turns, the more the further from the centre, to
/// one side and back, then to the other side and back, `twirls` times in all.
class Twirl : public Grid3DAction
{
public:
    static Twirl* create(float durationSeconds, Size gridSize, Vec2 centre, unsigned twirls, float amplitude);
    void update(float t) override;

private:
    Twirl(float durationSeconds, Size gridSize, Vec2 centre, unsigned twirls, float amplitude);
    Vec2 m_centre;
    unsigned m_twirls;
    float m_amplitude;
};

/// Every vertex jitters by up to `range` points each frame (also in depth with `shakeZ`).
class Shaky3D : public Grid3DAction
{
public:
    static Shaky3D* create(float durationSeconds, Size gridSize, int range, bool shakeZ);
    void update(float t) override;

private:
    Shaky3D(float durationSeconds, Size gridSize, int range, bool shakeZ);
    int m_range;
    bool m_shakeZ;
};

/// A magnifying glass of `radius` points over `centre`: the picture under it is enlarged and
/// bulges towards the viewer. It holds still for the duration.
class Lens3D : public Grid3DAction
{
public:
    static Lens3D* create(float durationSeconds, Size gridSize, Vec2 centre, float radius);
    void update(float t) override;

private:
    Lens3D(float durationSeconds, Size gridSize, Vec2 centre, float radius);
    Vec2 m_centre;
    float m_radius;
};

} // namespace engine
