#pragma once

#include "Classes/treatment/TreatmentTool.h"

#include <vector>

class CastColouringView;
struct CastState;
class QelImage;

/// The scissors of the colouring view: dragging from the knife brings snipping scissors under the
/// finger with a looping sound; every move over the large cast fades it a little, and once it has
/// faded away the cast is cut off, in the view and on the patient's head, for good. Lifting the
/// finger puts the scissors away and silences them; the fading so far stays. A tap on the knife
/// shows them snipping above it for a moment.
class CastScissors : public TreatmentTool
{
public:
    CastScissors(ToolContext& context, CastState& cast, CastColouringView& view)
        : TreatmentTool(context), m_cast(cast), m_view(view)
    {
    }

    /// The scissors picture, snipping for ever, out of sight.
    void create() override;
    /// Cutting while the scissors are out.
    bool touchMoved(const ToolTouch& touch) override;
    /// Scissors away, knife back, snipping silenced (every touch end).
    void touchEnded(const ToolTouch& touch) override;
    void sceneExit() override;

    /// The knife's handler.
    void Scissor_Selected(engine::Object* sender);

    QelImage* scissors() const { return m_scissors; }

private:
    void cut();
    void knifeShows(const char* picture);
    /// After a tap on the knife: the scissors snip above it for a moment, then go back in.
    void showAboveKnife();
    /// Ends that moment early (the knife is used again).
    void endTapShow();
    /// Scissors parked, knife shown, this touch's snipping silenced.
    void putBack();

    CastState& m_cast;
    CastColouringView& m_view;
    QelImage* m_scissors = nullptr;
    /// The snipping loops started in the current touch (the knife may fire more than once).
    std::vector<unsigned int> m_snips;
    /// The scissors have followed the finger since the knife last fired.
    bool m_dragged = false;
};
