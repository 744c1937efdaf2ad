#pragma once

#include "Classes/phases/CharacterPhase5.h"
#include "engine/resources/Image.h"
#include "tests/scenarios/TreatmentStage.h"

#include <string>

class CastColouringView;
class QelImage;

namespace testsupport
{

/// The cast-and-medicine scene on a treatment stage, settled once the board has slid in (it has no
/// bag), with pixels read back from the screen and from the scene's textures. Each test starts
/// with no saved painting.
class CastStage : public TreatmentStage<CharacterPhase5>
{
protected:
    void enterNewScene() override;
    /// The board's stick slides in for a second.
    int settleFrames() const override { return 70; }
    float fingerStep() const override { return 4; }

    CharacterPhase5* castScene() const { return scene(); }
    CastColouringView& view() const;
    QelImage* patientCast() const { return castScene()->patientCast(); }

    /// Taps the patient's cast and waits until the view's buttons have arrived.
    void openView();
    /// Taps paint bottle k (1 to 10) where it stands in the open view.
    void pickBottle(int k);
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
};

// Design points of the large cast in the view: its centre, and a corner of its box that lies
// outside the cast's outline.
const engine::Vec2 kCastMiddle{381, 365};
const engine::Vec2 kOutsideOutline{120, 500};
/// The paint of bottle 4.
const engine::Color4B kRed{233, 31, 36, 255};

} // namespace testsupport
