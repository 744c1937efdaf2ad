#pragma once

#include "engine/core/Ref.h"
#include "engine/particles/ParticleDescription.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine
{

class Texture2D;

/// A particle emitter drawn as one batch of textured quads. It emits from its position while
/// active (for the description's duration, or until stopped when that is infinite), simulates
/// every particle each frame through its per-frame update, and draws them through the renderer.
/// All randomness comes from engine::Random, so a seeded run replays exactly.
///
/// Colours and blending: descriptions are written for straight-alpha pictures, while our textures
/// hold premultiplied alpha. The system therefore passes premultiplied vertex colours and turns a
/// source factor of "source alpha" into "one", which draws the same picture.
class ParticleSystem : public Node
{
public:
    /// A system from a description file. A missing or broken file logs one line naming it and
    /// gives an empty, inactive system that draws nothing.
    static ParticleSystem* create(const std::string& descriptionFile);
    /// A system from a description already read; the texture is loaded as for a file of that name.
    static ParticleSystem* createWithDescription(const ParticleDescription& description,
                                                 const std::string& nameForTexture);
    ParticleSystem();
    ~ParticleSystem() override;

    /// Loads the description and its texture; false (with the log line) when the file is unusable,
    /// leaving the system empty.
    bool initWithFile(const std::string& descriptionFile);
    void initWithDescription(const ParticleDescription& description, Texture2D* texture);

    /// Starts emitting afresh: live particles are dropped and the duration starts again.
    void resetSystem();
    /// Stops emitting; live particles finish their lives.
    void stopSystem();
    bool isActive() const { return m_active; }
    bool isFull() const { return m_count >= m_description.maxParticles; }
    std::size_t getParticleCount() const { return m_count; }
    /// True when the description loaded; an empty system stays empty.
    bool isLoaded() const { return m_loaded; }
    const ParticleDescription& getDescription() const { return m_description; }
    const std::string& getDescriptionFileName() const { return m_file; }

    /// Replaces the picture of every particle, live ones included (held by the system).
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    /// The pair used as it is (textures are premultiplied).
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }
    void setPositionType(ParticlePositionType type) { m_description.positionType = type; }
    ParticlePositionType getPositionType() const { return m_description.positionType; }
    /// When set, the system removes itself from its parent once it has stopped and no particle
    /// is left.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    void setDuration(float seconds) { m_description.duration = seconds; }
    float getDuration() const { return m_description.duration; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getEmissionRate() const { return m_emissionRate; }
    /// Changes the largest number of live particles; live ones beyond it are dropped.
    void setTotalParticles(std::size_t count);
    std::size_t getTotalParticles() const { return m_description.maxParticles; }
    float getElapsed() const { return m_elapsed; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescriptionFile() const override { return m_file; }

private:
    struct Particle
    {
        Vec2 pos;
        Vec2 startPos;
        Color4F color;
        Color4F deltaColor;
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;
        float deltaRotation = 0;
        float timeToLive = 0;
        // Gravity emitters.
        Vec2 direction;
        float radialAccel = 0;
        float tangentialAccel = 0;
        // Radius emitters (angle in radians).
        float angle = 0;
        float degreesPerSecond = 0;
        float radius = 0;
        float deltaRadius = 0;
    };

    void emit(float dt);
    void addParticle();
    void initColorsAndSizes(Particle& p);
    void initMotion(Particle& p);
    void step(Particle& p, float dt) const;
    Vec2 emitterOrigin() const;
    Quad makeQuad(const Particle& p, Vec2 offset, const AffineTransform& nodeToWorld) const;
    void finish();

    ParticleDescription m_description;
    std::string m_file;
    Ref<Texture2D> m_texture;
    BlendFunc m_blend;
    std::vector<Particle> m_particles;
    std::size_t m_count = 0;
    float m_emissionRate = 0;
    float m_emitCounter = 0;
    float m_elapsed = 0;
    bool m_active = false;
    bool m_loaded = false;
    bool m_autoRemoveOnFinish = false;
};

} // namespace engine
