#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/RenderTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine
{

enum class EmitterType
{
    /// Particles fly off with a speed and feel gravity, radial and tangential acceleration.
    Gravity = 0,
    /// Particles circle the emitter while their radius goes from the start to the end radius.
    Radius = 1
};

/// Where particles live once emitted.
enum class ParticlePositionType
{
    /// In the world: moving the emitter leaves emitted particles where they are.
    Free = 0,
    /// Relative to the emitter's parent: moving the emitter's parent carries them along.
    Relative = 1,
    /// In the emitter's own space: they follow every move of the emitter.
    Grouped = 2
};

/// A value with the spread a particle may pick from: value + variance * r, r uniform in [-1, 1).
struct Varied
{
    float value = 0;
    float variance = 0;
};

struct VariedColor
{
    Color4F value{0, 0, 0, 0};
    Color4F variance{0, 0, 0, 0};
};

/// What a particle description file says, in the particle-designer key set. Angles in degrees
/// (counter-clockwise from the x axis for directions), times in seconds, sizes in points.
struct ParticleDescription
{
    /// A size or radius that means "keep the start value".
    static constexpr float SameAsStart = -1;
    /// A duration that means "emit until stopped".
    static constexpr float Infinite = -1;

    EmitterType emitterType = EmitterType::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;
    std::size_t maxParticles = 0;
    float duration = Infinite;
    Varied lifespan;
    Varied angle;
    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;

    Varied startSize;
    Varied finishSize;
    Varied rotationStart;
    Varied rotationEnd;
    VariedColor startColor;
    VariedColor finishColor;
    /// As the file gives it, for straight-alpha pictures (see ParticleSystem about premultiplying).
    BlendFunc blend{blend::SrcAlpha, blend::OneMinusSrcAlpha};

    // Gravity emitters.
    Vec2 gravity;
    Varied speed;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    // Radius emitters.
    Varied maxRadius;
    Varied minRadius;
    /// Degrees per second around the emitter.
    Varied rotatePerSecond;

    std::string textureFileName;
    /// Base64 of a gzip- or zlib-compressed picture file, when the picture travels inside.
    std::string textureImageData;

    /// Particles per second: enough to keep maxParticles alive over one lifespan.
    float emissionRate() const;

    /// Parses an XML property list (a dict of key / real, integer, string, true, false). On failure
    /// returns false and says why in `error` (without the file name); `out` is then unchanged.
    static bool parse(const std::uint8_t* data, std::size_t size, ParticleDescription& out, std::string& error);
    /// Reads a resource file by name and parses it. On failure logs one line,
    /// "Cannot load particle description: <file> (<reason>)", and returns false.
    static bool loadFile(const std::string& file, ParticleDescription& out);
};

} // namespace engine
