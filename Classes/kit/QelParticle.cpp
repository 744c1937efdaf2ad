/*
 * Creates a particle node from a description file, sets its position and adds it to the parent, if
 * there is one, before handing it over autoreleased.
 */
#include "Classes/kit/QelParticle.h"

#include "engine/core/Log.h"

QelParticle* QelParticle::particleAdd(engine::Node* parent, const std::string& file, float x, float y)
{
    auto* particle = new QelParticle();
    particle->initWithFile(file);
    particle->setPosition(x, y);
    if (parent)
        parent->addChild(particle);
    return engine::autoreleased(particle);
}

void QelParticle::particleChange(const std::string&)
{
    ENGINE_ASSERT(false, "QelParticle: particle change not implemented.");
}
