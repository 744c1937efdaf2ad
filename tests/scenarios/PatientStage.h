#pragma once

#include "Classes/kit/XTLayer.h"
#include "Classes/treatment/LivePatient.h"
#include "hosts/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class QelImage;
class QelLayer;

namespace testsupport
{

/// The live patient on a plain scene: the treatment background, a character layer, the patient,
/// and touch handlers that give the patient its share of each touch as the check-up scene does
/// (nothing else: no lamp, no tools).
class PatientStage : public XTLayer
{
public:
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;

    /// Built and autoreleased; the random-face timer is not started.
    static PatientStage* create(const PatientTraits& traits = PatientTraits::phase1());

    void xtTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void xtTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void xtTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void xtDoubleTapGesture(engine::Vec2 point) override { live->xtDoubleTapGesture(point); }

    QelLayer* characterLayer = nullptr;
    LivePatient* live = nullptr;
    engine::Vec2 touch_point;

private:
    engine::Vec2 touchPoint(const std::vector<engine::Touch*>& touches) const;
};

/// Runs the real game headless (real pictures, real frames, GL for screenshots), with a fresh
/// patient stage as the running scene in every test.
class PatientFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// Replaces the running scene with a new stage (seeding the random source first).
    void newStage(const PatientTraits& traits = PatientTraits::phase1(), std::uint64_t seed = 7);
    void frames(int count);
    void touch(engine::TouchPhase phase, float x, float y);
    /// Frames since the stage became the running scene.
    int frameNow() const;

    LivePatient* live() const { return m_stage->live; }
    QelImage* part(PatientPart which) const;
    engine::Vec2 rest(PatientPart which) const;
    /// The picture `which` shows now.
    std::string file(PatientPart which) const;

    static host::HeadlessHost& game() { return *s_game; }

    PatientStage* m_stage = nullptr;
    std::uint64_t m_firstFrame = 0;

private:
    static std::unique_ptr<host::HeadlessHost> s_game;
};

} // namespace testsupport
