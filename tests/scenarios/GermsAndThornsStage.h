#pragma once

#include "Classes/phases/CharacterPhase4.h"
#include "tests/scenarios/TreatmentStage.h"

#include <vector>

class QelImage;

namespace testsupport
{

/// The germs-and-thorns scene on a treatment stage, from its build: it has no bag to wait for.
class GermsAndThornsStage : public TreatmentStage<CharacterPhase4>
{
protected:
    int settleFrames() const override { return 0; }
    float fingerStep() const override { return 6; }

    CharacterPhase4* phase() const { return scene(); }
    /// The patient layer, which holds the brain-top view, the pests and the dustbin.
    engine::Node* patientLayer() const;
    /// The pests (small germs, blue germs, thorns) whose boxes a touch is tested against.
    std::vector<const engine::Node*> pests() const;
    /// A point inside `pest`'s box and in no other pest's box, as near the box's middle as can
    /// be; runs frames until the wobbling pests leave one free.
    engine::Vec2 grip(const engine::Node* pest);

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
};

} // namespace testsupport
