#pragma once

#include "Classes/kit/QelNodeFamily.h"
#include "engine/particles/ParticleSystem.h"

#include <string>

/// A particle effect read from a ".plist" description, with the toolkit's vocabulary. It has no
/// fields of its own. Unlike pictures, fetchHidden() of a particle answers whether it is hidden.
class QelParticle : public QelNodeFamily<engine::ParticleSystem>
{
public:
    /// The particle system of `file` at (x, y), added to `parent` (not added when `parent` is
    /// null). A missing or broken file gives an empty system that draws nothing (logged).
    static QelParticle* particleAdd(engine::Node* parent, const std::string& file, float x, float y);

    /// Not supported: fails the toolkit's assertion and changes nothing. Callers that want other
    /// pictures replace the texture instead.
    void particleChange(const std::string& file);

    void applyRotation(float degreesClockwise) { setRotation(degreesClockwise); }
    float fetchRotation() const { return getRotation(); }
    /// true while hidden.
    bool fetchHidden() const { return !isVisible(); }
};
