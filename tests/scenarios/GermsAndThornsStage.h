#pragma once

#include "Classes/phases/CharacterPhase4.h"
#include "tests/scenarios/FrameStage.h"

#include <functional>
#include <string>
#include <vector>

class QelImage;

namespace testsupport
{

/// The germs-and-thorns scene running headless from its build: real pictures, real frames,
/// touches as a host delivers them, and the sound effects the game starts and stops recorded with
/// the frame they happened in.
class GermsAndThornsStage : public FrameStageTest
{
protected:
    struct Effect
    {
        int frame;
        std::string action; // play or stop
        std::string file;
    };

    void SetUp() override;
    void TearDown() override;

    CharacterPhase4* phase() const { return static_cast<CharacterPhase4*>(m_layer); }
    /// The patient layer, which holds the brain-top view, the pests and the dustbin.
    engine::Node* patientLayer() const;
    /// The pests (small germs, blue germs, thorns) whose boxes a touch is tested against.
    std::vector<const engine::Node*> pests() const;
    /// A point inside `pest`'s box and in no other pest's box, as near the box's middle as can
    /// be; runs frames until the wobbling pests leave one free.
    engine::Vec2 grip(const engine::Node* pest);

    /// Moves of at most `step` points from `from` to `to`, a frame each; the finger stays down.
    void moveTo(engine::Vec2 from, engine::Vec2 to, float step = 6);
    /// Finger down at `from`, moved to `to`, lifted there.
    void stroke(engine::Vec2 from, engine::Vec2 to, float step = 6);
    /// Runs frames until `done` holds (checked before each frame); the frames it took, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 1200);
    /// The frame of the first effect event with that action and file from `since` on, or -1.
    int effectFrame(const std::string& action, const std::string& file, int since = 0) const;
    int effectCount(const std::string& action, const std::string& file) const;
    /// The star bursts among the scene's children.
    std::vector<engine::Node*> stars() const;

    // Whole groups cleared the way a child does it; each returns with the finger up, the last
    // pest's flight or pop under way and the group's clearing still pending.
    void popAllSmallGerms();
    /// Blue germ i pulled off (to 250 points away) and let go.
    void pullOffBlueGerm(int i);
    void pullOffAllBlueGerms();
    /// Thorn i pulled straight up 55 points and let go.
    void pullOutThorn(int i);
    void pullOutAllThorns();

    /// Every pest gone, the way a child might do it: the small germs that hide thorn 3 first,
    /// then the blue germs, the thorns and the other small germs; waits until the plaster lies on
    /// its plate.
    void clearEveryPest();

    /// Writes the frame as a PNG under $QUILLON_TOOL_SHOTS (nothing when that is unset).
    void shot(const std::string& name);

    std::vector<Effect> m_effects;
};

} // namespace testsupport
