#pragma once

#include "Classes/treatment/Patient.h"
#include "tests/scenarios/FrameStage.h"

#include <functional>
#include <string>
#include <vector>

class LivePatient;
class ToolContext;

namespace testsupport
{

/// A treatment scene running headless and settled (its bag open, where it has one): real pictures,
/// real frames, touches as a host delivers them, and the sound effects the game starts and stops
/// recorded with the frame they happened in. What depends on the scene (its bag, its tools) is
/// asked of the scene; the typed stage below enters a scene of one class.
class TreatmentStageBase : public FrameStageTest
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
    /// Enters the scene anew (after a change of Character_Selected, say), lets it settle for
    /// settleFrames() and forgets the effects played so far.
    void enterScene();
    /// Replaces the running scene by a new one of the class the stage is for.
    virtual void enterNewScene() = 0;
    /// The running scene's tool context, as its tools see it.
    virtual ToolContext& context() const = 0;
    /// Frames a new scene runs before a test begins: by default the bag's opening (it opens half a
    /// second in; its last picture has reached its slot a second later). A scene without a bag
    /// settles sooner, or at once.
    virtual int settleFrames() const { return 100; }
    /// The finger's step, in points, where a drag names none.
    virtual float fingerStep() const { return 8; }

    /// The scene's child of that name (every tool picture has one).
    engine::Node* named(const std::string& name) const;
    /// The tool picture of bag slot k, whatever it shows (fails the test when there is none).
    engine::Node* bagPicture(int slot) const;
    /// Where the tool picture of bag slot k stands now (in the open bag: its slot).
    engine::Vec2 bagPoint(int slot) const;
    /// The scene's live patient, or null when it has none.
    LivePatient* patient() const;
    /// The picture the patient's `part` shows.
    std::string partFile(PatientPart part) const;

    /// A finger down at `from`, then moves of at most `step` points (0: fingerStep()), a frame
    /// each, up to `to`; the finger stays down. Stops early once the scene stops taking touches.
    void dragTo(engine::Vec2 from, engine::Vec2 to, float step = 0);
    /// Moves of at most `step` points from the last point to `to`.
    void moveTo(engine::Vec2 from, engine::Vec2 to, float step = 0);
    /// dragTo, then the finger lifted at `to`.
    void stroke(engine::Vec2 from, engine::Vec2 to, float step = 0);
    /// Runs frames until `done` holds (checked before each frame); the frames it took, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 1200);
    /// The frame of the first effect event with that action and file from `since` on, or -1.
    int effectFrame(const std::string& action, const std::string& file, int since = 0) const;
    int effectCount(const std::string& action, const std::string& file) const;
    /// Particle systems of `file` among the children of `parent` (the scene layer by default).
    std::vector<engine::Node*> bursts(const std::string& file, engine::Node* parent = nullptr) const;
    bool touchesOn() const;
    /// Whether the settings button is shown (tools hide it while they are out).
    bool settingsShown() const;
    /// Writes the frame as a PNG under $QUILLON_TOOL_SHOTS (nothing when that is unset).
    void shot(const std::string& name);

    std::vector<Effect> m_effects;
};

/// The stage for treatment scene S (a class with a static scene() whose layer is an S), e.g.
///     class InjectionTool : public testsupport::TreatmentStage<CharacterPhase2> {};
template <typename S> class TreatmentStage : public TreatmentStageBase
{
protected:
    void enterNewScene() override { enter<S>(); }
    ToolContext& context() const override { return scene()->context(); }
    S* scene() const { return static_cast<S*>(m_layer); }
};

/// Where each tool's picture waits in the open bag, the same in every scene with a bag.
constexpr float BagX = 80;
constexpr float SlotY[5] = {744, 591, 425, 258, 91};

} // namespace testsupport
