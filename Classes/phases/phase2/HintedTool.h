#pragma once

#include "Classes/treatment/TreatmentTool.h"

class BrainTopFaces;
class CleaningState;
class QelImage;

/// A phase 2 tool: it has a bag slot, a hint card that slides in at the bottom right while the
/// tool is out, and works on the head's shared cleaning state with the head's faces.
class HintedTool : public TreatmentTool
{
public:
    /// Makes the hint card, off the window on the right.
    void createHint();

protected:
    HintedTool(ToolContext& context, CleaningState& cleaning, BrainTopFaces& faces, int slot, const char* hintPicture)
        : TreatmentTool(context), m_cleaning(cleaning), m_faces(faces), m_slot(slot), m_hintPicture(hintPicture)
    {
    }

    /// The hint card slides in (the tool is out) or back out of the window, in `seconds`.
    void showHint(float seconds = 1.3f);
    void hideHint(float seconds = 1.3f);
    /// The tool's own picture back in its slot with a jelly. Unlike the context's put-back this
    /// leaves the settings button alone: another tool may already be out.
    void backInBag();
    /// The completion burst at the brain, on the scene layer.
    void starsAtBrain();

    CleaningState& m_cleaning;
    BrainTopFaces& m_faces;
    const int m_slot;
    QelImage* m_hint = nullptr;

private:
    const char* m_hintPicture;
};
