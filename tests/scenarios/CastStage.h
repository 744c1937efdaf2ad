#pragma once

#include "Classes/phases/CharacterPhase5.h"
#include "engine/resources/Image.h"
#include "tests/scenarios/FrameStage.h"

#include <string>
#include <vector>

class CastColouringView;
class QelImage;

namespace testsupport
{

/// The cast-and-medicine scene running headless and settled (the board has slid in): real
/// pictures, real frames, touches as a host delivers them, the sound effects recorded, and
/// pixels read back from the screen and from the scene's textures.
class CastStage : public FrameStageTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CharacterPhase5* castScene() const { return static_cast<CharacterPhase5*>(m_layer); }
    CastColouringView& view() const;
    QelImage* patientCast() const { return castScene()->patientCast(); }

    /// Taps the patient's cast and waits until the view's buttons have arrived.
    void openView();
    /// Taps paint bottle k (1 to 10) where it stands in the open view.
    void pickBottle(int k);
    /// A finger down at `from`, moves of at most `step` points to `to`, a frame each; then up.
    void stroke(engine::Vec2 from, engine::Vec2 to, float step = 4);
    /// Moves of at most `step` points from `from` to `to`, a frame each (the finger is down).
    void moveAlong(engine::Vec2 from, engine::Vec2 to, float step = 4);
    /// Taps the tick and waits until the view has closed.
    void tick();
    void erase();

    /// The frame as drawn now.
    engine::Image screen();
    /// The patient's cast drawn alone, where it stands, on a clear window-sized texture.
    engine::Image patientCastAlone() const;
    /// "Save_Temp.png" in the writable folder, decoded (empty when there is none).
    engine::Image savedCast() const;
    std::string writablePath(const std::string& name) const;

    /// Where a point of the large cast in the view lands on the patient's cast on the head.
    static engine::Vec2 onPatient(engine::Vec2 inView);

    int effectCount(const std::string& action, const std::string& file) const;

public:
    struct Effect
    {
        std::string action; // play or stop
        std::string file;
        bool loop;
    };

protected:
    std::vector<Effect> m_effects;
};

// Design points of the large cast in the view: its centre, and a corner of its box that lies
// outside the cast's outline.
const engine::Vec2 kCastMiddle{381, 365};
const engine::Vec2 kOutsideOutline{120, 500};
/// The paint of bottle 4.
const engine::Color4B kRed{233, 31, 36, 255};

} // namespace testsupport
