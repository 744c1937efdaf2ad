#pragma once

#include "Classes/phases/CharacterPhase2.h"
#include "tests/scenarios/FrameStage.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport
{

/// The brain cleaning scene running headless with its bag open: real pictures, real frames,
/// touches as a host delivers them, and the sound effects the game starts and stops recorded with
/// the frame they happened in.
class BrainCleaningStage : public FrameStageTest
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
    /// Enters the scene anew (after a change of Character_Selected, say) and opens the bag.
    void enterScene();

    CharacterPhase2* brain() const { return static_cast<CharacterPhase2*>(m_layer); }
    QelImage* toolPicture(int slot) const { return brain()->bagToolPicture(slot); }

    /// A finger down at `from`, then moves of at most `step` points, a frame each, up to `to`; the
    /// finger stays down.
    void dragTo(engine::Vec2 from, engine::Vec2 to, float step = 8);
    void moveTo(engine::Vec2 from, engine::Vec2 to, float step = 8);
    /// Runs frames until `done` holds (checked before each frame); the frames it took, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 1200);
    /// The frame of the first effect event with that action and file from `since` on, or -1.
    int effectFrame(const std::string& action, const std::string& file, int since = 0) const;
    int effectCount(const std::string& action, const std::string& file) const;
    /// Particle systems of `file` among the children of `parent` (the scene layer by default).
    std::vector<engine::Node*> bursts(const std::string& file, engine::Node* parent = nullptr) const;
    /// Whether the settings button is shown (tools hide it while they are out).
    bool settingsShown() const;
    /// Where the hint card of `file` stands.
    engine::Vec2 hintAt(const std::string& file) const;
    /// Every water patch at this opacity (a fixture for the wash and the drying).
    void setWater(int opacity);

    std::vector<Effect> m_effects;
};

/// The bag's slots in the open bag: injection, spray, dryer, vacuum.
constexpr float BagX = 80;
constexpr float BrainSlotY[4] = {744, 591, 425, 258};

} // namespace testsupport
