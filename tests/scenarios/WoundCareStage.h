#pragma once

#include "Classes/phases/CharacterPhase3.h"
#include "tests/scenarios/FrameStage.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport
{

/// The wound-care scene running headless with its bag open: real pictures, real frames, touches
/// as a host delivers them, and the sound effects started and stopped recorded with their frame.
class WoundCareStage : public FrameStageTest
{
protected:
    struct Effect
    {
        int frame;
        std::string action; // play or stop
        std::string file;
        bool loop;
    };

    void SetUp() override;
    void TearDown() override;

    CharacterPhase3* woundCare() const { return static_cast<CharacterPhase3*>(m_layer); }
    /// The bag's tool picture of slot k (0 dropper, 1 bandaid, 2 cotton, 3 x-ray).
    engine::Node* bagPicture(int slot) const;

    /// A finger down at `from`, then moves of at most `step` points, a frame each, up to `to`; the
    /// finger stays down.
    void dragTo(engine::Vec2 from, engine::Vec2 to, float step = 8);
    /// Moves of at most `step` points from `from` to `to`.
    void moveTo(engine::Vec2 from, engine::Vec2 to, float step = 8);
    /// Runs frames until `done` holds (checked before each frame); the frames it took, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 1200);
    /// The frame of the first effect event with that action and file from `since` on, or -1.
    int effectFrame(const std::string& action, const std::string& file, int since = 0) const;
    int effectCount(const std::string& action, const std::string& file) const;
    /// Particle systems of `file` among the scene's children.
    std::vector<engine::Node*> bursts(const std::string& file) const;
    /// Whether the settings button is shown.
    bool settingsShown() const;

    std::vector<Effect> m_effects;
};

/// Where each tool's picture waits in the open bag.
constexpr float WoundBagX = 80;
constexpr float WoundSlotY[4] = {744, 591, 425, 258};

} // namespace testsupport
