#pragma once

#include "Classes/kit/QelImage.h"
#include "engine/scene/Director.h"
#include "tests/scenarios/PatientStage.h"

#include <cmath>
#include <string>

namespace testsupport
{

// The faces are checked in a window of other proportions than the design (x factor 2, y factor
// 0.5, design scale 1.25), so that every shift and scale shows which factor it was given.
inline constexpr float Fx = 2.0f;
inline constexpr float Fy = 0.5f;
inline constexpr float S = 1.25f;

/// A shift from rest, in design points.
struct Offset
{
    float dx = 0;
    float dy = 0;
};

inline std::string lips(int frame)
{
    return "char1_lips" + std::to_string(frame) + ".png";
}
inline std::string lid(int frame, char side)
{
    return "char1_eyeani_" + std::to_string(frame) + "_" + side + ".png";
}
inline std::string brow(int frame, char side)
{
    return "char1_eyebrow_" + std::to_string(frame) + "_" + side + ".png";
}

/// The patient in a window of other proportions than the design.
class PatientFaces : public PatientFixture
{
protected:
    void SetUp() override
    {
        PatientFixture::SetUp();
        engine::Director::getInstance().getView().setDesignResolutionSize(engine::Size(768 * Fx, 1024 * Fy),
                                                                          engine::ResolutionPolicy::ExactFit);
        newStage();
    }
    void TearDown() override
    {
        engine::Director::getInstance().getView().setDesignResolutionSize(engine::Size(768, 1024),
                                                                          engine::ResolutionPolicy::ExactFit);
        PatientFixture::TearDown();
    }
    void newStageWith(const PatientTraits& traits, std::uint64_t seed = 7) { newStage(traits, seed); }

    /// Passes when `which` stands at its rest moved by `d` design points.
    ::testing::AssertionResult at(PatientPart which, Offset d) const
    {
        engine::Vec2 expected = rest(which) + engine::Vec2(d.dx * Fx, d.dy * Fy);
        engine::Vec2 actual = part(which)->getPosition();
        if (std::abs(actual.x - expected.x) < 0.01f && std::abs(actual.y - expected.y) < 0.01f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "at (" << actual.x << ", " << actual.y << "), expected (" << expected.x << ", " << expected.y << ")";
    }
    ::testing::AssertionResult scaled(PatientPart which, float sx, float sy) const
    {
        QelImage* image = part(which);
        if (std::abs(image->getScaleX() - sx) < 1e-4f && std::abs(image->getScaleY() - sy) < 1e-4f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "scale (" << image->getScaleX() << ", " << image->getScaleY()
                                             << "), expected (" << sx << ", " << sy << ")";
    }
};

} // namespace testsupport
