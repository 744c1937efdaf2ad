// Particle descriptions: any bytes either load as a description every system can run or are
// refused with a reason.

#include "engine/particles/ParticleDescription.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cmath>
#include <string>

namespace
{

// Both members must be finite: NaN or an infinity in either one fails the check.
bool usable(const engine::Varied& v)
{
    return std::isfinite(v.value) && std::isfinite(v.variance);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::quietLog();
    engine::ParticleDescription d;
    std::string error;
    // A refusal is a normal outcome and ends the run with 0; d is examined only once parse has
    // accepted the bytes.
    if (!engine::ParticleDescription::parse(data, size, d, error))
    {
        fuzzsupport::expect(!error.empty(), "a refused description has a reason");
        return 0;
    }
    fuzzsupport::expect(d.maxParticles >= 1 && d.maxParticles <= 100000, "maxParticles in range");
    // NaN compares false with every number, so a NaN lifespan already stops here, before the loop.
    fuzzsupport::expect(d.lifespan.value > 0, "a lifespan above 0");
    for (const engine::Varied* v :
         {&d.lifespan, &d.angle, &d.startSize, &d.finishSize, &d.rotationStart, &d.rotationEnd, &d.speed,
          &d.radialAcceleration, &d.tangentialAcceleration, &d.maxRadius, &d.minRadius, &d.rotatePerSecond})
        fuzzsupport::expect(usable(*v), "every value finite");
    // emissionRate() is a computed result, so it gets a check of its own beside the stored fields.
    fuzzsupport::expect(std::isfinite(d.duration) && std::isfinite(d.emissionRate()), "duration and rate finite");
    return 0;
}
