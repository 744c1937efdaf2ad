/*
 * Simulates and draws a pool of particles of fixed capacity for one emitter. Initialising copies
 * the description, sizes the pool and schedules updates; each update first emits new particles,
 * then ages and moves the live ones, and draw turns them into quads. The live particles are the
 * first m_count slots of m_particles: emission extends that range at its end and deaths shrink it.
 * Positions are kept relative to the emitter, while startPos records where the emitter was, so
 * that draw can shift them. Until a description has loaded, update returns at once and m_count
 * stays 0, so nothing is drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

/// Uniform in [-1, 1).
float spread()
{
    return Random::nextFloat() * 2.0f - 1.0f;
}

float pick(const Varied& v)
{
    return v.value + v.variance * spread();
}

// With this argument order std::max gives 0 for NaN, so toByte never casts a NaN to an integer.
float clamp01(float x)
{
    return std::min(1.0f, std::max(0.0f, x));
}

Color4F pickColor(const VariedColor& c)
{
    // A braced list is evaluated left to right, so r, g, b and a take their random numbers in that
    // order on every compiler.
    return Color4F{clamp01(c.value.r + c.variance.r * spread()), clamp01(c.value.g + c.variance.g * spread()),
                   clamp01(c.value.b + c.variance.b * spread()), clamp01(c.value.a + c.variance.a * spread())};
}

std::uint8_t toByte(float x)
{
    // Adding 0.5 makes the cast round to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(clamp01(x) * 255.0f + 0.5f);
}

BlendFunc forPremultipliedTextures(BlendFunc blend)
{
    if (blend.src == blend::SrcAlpha)
        blend.src = blend::One;
    return blend;
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& descriptionFile)
{
    auto* system = new ParticleSystem();
    system->initWithFile(descriptionFile);
    return autoreleased(system);
}

ParticleSystem* ParticleSystem::createWithDescription(const ParticleDescription& description,
                                                      const std::string& nameForTexture)
{
    auto* system = new ParticleSystem();
    system->m_file = nameForTexture;
    system->initWithDescription(description, ParticleTexture::load(description, nameForTexture));
    return autoreleased(system);
}

ParticleSystem::ParticleSystem()
{
    m_anchor = Vec2(0.5f, 0.5f);
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithFile(const std::string& descriptionFile)
{
    m_file = descriptionFile;
    ParticleDescription description;
    if (!ParticleDescription::loadFile(descriptionFile, description))
        return false;
    initWithDescription(description, ParticleTexture::load(description, descriptionFile));
    return true;
}

void ParticleSystem::initWithDescription(const ParticleDescription& description, Texture2D* texture)
{
    m_description = description;
    m_texture = texture;
    m_blend = forPremultipliedTextures(description.blend);
    m_emissionRate = description.emissionRate();
    m_particles.assign(description.maxParticles, Particle());
    // The description's source position is where the emitter starts; callers usually move it.
    setPosition(description.sourcePosition);
    // Must be set before resetSystem, which copies m_loaded into m_active; the other way round the
    // system would start inactive.
    m_loaded = true;
    resetSystem();
    scheduleUpdate();
}

void ParticleSystem::resetSystem()
{
    m_active = m_loaded;
    m_elapsed = 0;
    m_emitCounter = 0;
    // The slots themselves need no clearing, as addParticle overwrites a slot before it counts as
    // live again.
    m_count = 0;
}

void ParticleSystem::stopSystem()
{
    m_active = false;
    m_elapsed = m_description.duration;
    m_emitCounter = 0;
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    m_texture = texture;
}

void ParticleSystem::setTotalParticles(std::size_t count)
{
    m_description.maxParticles = count;
    m_particles.resize(count);
    // Shrinking cuts off the end of the live range, so the count has to follow. The emission rate
    // stays as it was.
    m_count = std::min(m_count, count);
}

// The emitter's place in the space its particles live in: world, parent, or its own, where it is
// constantly zero and draw's shift vanishes. addParticle and draw subtract two results of this, so
// both must see the same position type.
Vec2 ParticleSystem::emitterOrigin() const
{
    switch (m_description.positionType)
    {
    case ParticlePositionType::Free:
        return convertToWorldSpace(Vec2());
    case ParticlePositionType::Relative:
        return m_position;
    case ParticlePositionType::Grouped:
        break;
    }
    return Vec2();
}

void ParticleSystem::addParticle()
{
    Particle& p = m_particles[m_count++];
    // The slot may hold a dead particle. deltaSize and deltaRadius are set only in some cases
    // below, so they rely on this reset to be 0.
    p = Particle();
    // Set before the init calls below, which divide by it. A variance larger than the lifespan
    // could otherwise give a negative life.
    p.timeToLive = std::max(0.0f, pick(m_description.lifespan));
    p.pos = Vec2(m_description.sourcePositionVariance.x * spread(), m_description.sourcePositionVariance.y * spread());
    initColorsAndSizes(p);
    p.startPos = emitterOrigin();
    initMotion(p);
}

void ParticleSystem::initColorsAndSizes(Particle& p)
{
    const ParticleDescription& d = m_description;
    // A particle lives at least a moment, so the per-second changes below stay finite.
    float life = std::max(p.timeToLive, 1e-4f);
    Color4F start = pickColor(d.startColor);
    Color4F end = pickColor(d.finishColor);
    p.color = start;
    p.deltaColor =
        Color4F{(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life, (end.a - start.a) / life};
    p.size = std::max(0.0f, pick(d.startSize));
    // With the sentinel, deltaSize stays 0 and the size never changes. Otherwise a start of 10, an
    // end of 4 and a life of 2 seconds give -3 per second.
    if (d.finishSize.value != ParticleDescription::SameAsStart)
        p.deltaSize = (std::max(0.0f, pick(d.finishSize)) - p.size) / life;
    p.rotation = pick(d.rotationStart);
    p.deltaRotation = (pick(d.rotationEnd) - p.rotation) / life;
}

void ParticleSystem::initMotion(Particle& p)
{
    const ParticleDescription& d = m_description;
    float life = std::max(p.timeToLive, 1e-4f);
    float angle = pick(d.angle) * DegreesToRadians;
    if (d.emitterType == EmitterType::Gravity)
    {
        float speed = pick(d.speed);
        p.direction = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = pick(d.radialAcceleration);
        p.tangentialAccel = pick(d.tangentialAcceleration);
        return;
    }
    float startRadius = pick(d.maxRadius);
    p.radius = startRadius;
    // The radius runs from maxRadius to minRadius: 100 to 20 over 4 seconds is -20 per second.
    if (d.minRadius.value != ParticleDescription::SameAsStart)
        p.deltaRadius = (pick(d.minRadius) - startRadius) / life;
    p.angle = angle;
    // Converted because step adds it to p.angle, which is in radians: 90 degrees per second is
    // stored as about 1.571.
    p.degreesPerSecond = pick(d.rotatePerSecond) * DegreesToRadians;
}

void ParticleSystem::step(Particle& p, float dt) const
{
    if (m_description.emitterType == EmitterType::Gravity)
    {
        Vec2 radial;
        float length = p.pos.length();
        // At the emitter's exact centre there is no outward direction; radial then stays zero
        // instead of dividing by zero.
        if (length > 0)
            radial = p.pos * (1.0f / length);
        // The outward unit vector turned 90 degrees counter-clockwise: for a particle straight to
        // the right, (1, 0), a tangentialAccel of 5 gives (0, 5).
        Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
        Vec2 acceleration = radial * p.radialAccel + tangential + m_description.gravity;
        p.direction = p.direction + acceleration * dt;
        p.pos = p.pos + p.direction * dt;
    }
    else
    {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Computed afresh from angle and radius, so the position given by addParticle does not
        // survive the first step. Because of the minus signs, angle 0 and radius 50 put the
        // particle at x = -50.
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color = Color4F{p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
                      p.color.a + p.deltaColor.a * dt};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::emit(float dt)
{
    if (!m_active || m_emissionRate <= 0)
        return;
    float interval = 1.0f / m_emissionRate;
    // Time is not saved up while the pool is full, or a burst would follow as soon as slots came
    // free.
    if (m_count < m_description.maxParticles)
        m_emitCounter += dt;
    // The remainder carries over to the next frame. At 50 particles per second the interval is
    // 0.02, so a dt of 0.05 emits two and leaves 0.01.
    while (m_count < m_description.maxParticles && m_emitCounter > interval)
    {
        addParticle();
        m_emitCounter -= interval;
    }
    m_elapsed += dt;
    if (m_description.duration != ParticleDescription::Infinite && m_description.duration < m_elapsed)
        stopSystem();
}

void ParticleSystem::update(float dt)
{
    if (!m_loaded)
        return;
    emit(dt);
    // Live particles stay packed at the front: a dead one is replaced by the last live one.
    for (std::size_t i = 0; i < m_count;)
    {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0)
        {
            step(p, dt);
            ++i;
            continue;
        }
        // i is not advanced, because the particle moved here has not been aged yet this frame.
        // With 5 live and slot 2 dying, slot 4 is copied to slot 2, the count drops to 4 and slot
        // 2 is visited again.
        if (i != m_count - 1)
            p = m_particles[m_count - 1];
        --m_count;
    }
    if (!m_active && m_count == 0 && m_autoRemoveOnFinish)
        finish();
}

void ParticleSystem::finish()
{
    unscheduleUpdate();
    // The parent may hold the last reference; the pool keeps this alive until the frame is over.
    retain();
    removeFromParent(true);
    autorelease();
}

Quad ParticleSystem::makeQuad(const Particle& p, Vec2 offset, const AffineTransform& t) const
{
    Vec2 centre = p.pos + offset;
    float half = p.size * 0.5f;
    // Rotation is clockwise in degrees, as for nodes.
    float radians = -p.rotation * DegreesToRadians;
    float c = std::cos(radians), s = std::sin(radians);
    float a = clamp01(p.color.a);
    // Colours may drift outside 0 to 1 while stepping, so they are clamped only here.
    // Premultiplying turns red 0.8 at alpha 0.5 into 0.4, stored as 102.
    Color4B color{toByte(p.color.r * a), toByte(p.color.g * a), toByte(p.color.b * a), toByte(a)};
    auto corner = [&](float x, float y, float u, float v)
    {
        Vec2 local(centre.x + x * c - y * s, centre.y + x * s + y * c);
        Vertex vertex;
        vertex.x = t.a * local.x + t.c * local.y + t.tx;
        vertex.y = t.b * local.x + t.d * local.y + t.ty;
        vertex.z = m_vertexZ;
        vertex.color = color;
        vertex.u = u;
        vertex.v = v;
        return vertex;
    };
    // v = 0 is the picture's top row.
    return Quad{corner(-half, -half, 0, 1), corner(half, -half, 1, 1), corner(-half, half, 0, 0),
                corner(half, half, 1, 0)};
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    if (m_count == 0)
        return;
    // Particles emitted elsewhere are drawn where they were emitted: shift by how far the
    // emitter has moved since, in the space the particles live in.
    Vec2 now = emitterOrigin();
    for (std::size_t i = 0; i < m_count; ++i)
    {
        const Particle& p = m_particles[i];
        // A particle emitted with the emitter at x = 100 gets an offset of -30 once the emitter is
        // at 130, which cancels the move.
        renderer.drawQuad(makeQuad(p, p.startPos - now, nodeToWorld), m_texture.get(), m_blend);
    }
}

} // namespace engine
