#pragma once

#include "Classes/phases/CharacterPhase1.h"
#include "tests/scenarios/FrameStage.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport
{

/// The check-up scene running headless with its bag open: real pictures, real frames, touches as
/// a host delivers them, and the sound effects the game starts and stops recorded with the frame
/// they happened in.
class CheckUpStage : public FrameStageTest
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

    CharacterPhase1* checkUp() const { return static_cast<CharacterPhase1*>(m_layer); }
    /// The scene's child of that name (every tool picture has one).
    engine::Node* named(const std::string& name) const;
    /// The bag picture of slot k (0 shock machine ... 4 stethoscope), whatever it shows.
    engine::Node* bagPicture(int slot) const;
    LivePatient* patient() const;
    /// The picture the patient's `part` shows.
    std::string partFile(PatientPart part) const;

    /// A finger down at `from`, then moves of at most `step` points, a frame each, up to `to`; the
    /// finger stays down. Stops early once the scene stops taking touches.
    void dragTo(engine::Vec2 from, engine::Vec2 to, float step = 8);
    /// Moves of at most `step` points from the last point to `to`.
    void moveTo(engine::Vec2 from, engine::Vec2 to, float step = 8);
    /// Runs frames until `done` holds (checked before each frame); the frames it took, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 1200);
    /// The frame of the first effect event with that action and file from `since` on, or -1.
    int effectFrame(const std::string& action, const std::string& file, int since = 0) const;
    int effectCount(const std::string& action, const std::string& file) const;
    /// Particle systems of `file` among the scene's children.
    std::vector<engine::Node*> bursts(const std::string& file) const;
    bool touchesOn() const { return m_layer->isTouchEnabled(); }
    /// Whether the settings button is shown (tools hide it while they are out).
    bool settingsShown() const;

    std::vector<Effect> m_effects;
};

/// Where each tool's picture waits in the open bag.
constexpr float BagX = 80;
constexpr float SlotY[5] = {744, 591, 425, 258, 91};

} // namespace testsupport
