#pragma once

#include "Classes/treatment/BrainTopView.h"

/// How the head seen from above reacts to the phase 2 tools: a bothered face while a tool
/// works, the hair fluttering in the dryer's and the vacuum's wind, the wince of the sting and
/// its end, and the calm face back whenever the finger lifts.
class BrainTopFaces
{
public:
    explicit BrainTopFaces(BrainTopView& view) : m_view(view) {}

    /// Bothered eyebrows and face.
    void bothered();
    /// The hair blows for ever; the nose and ears lift a little.
    void flutterHair();
    /// The sting: bothered, the eyebrows squeeze together, the nose and ears jerk up and right.
    void ExpressionStart();
    /// The sting is over: the calm face, every moved part back at rest.
    void ExpressionStop();
    /// The finger lifted: calm pictures, the hair stops where it is, nose and ears back at once
    /// (the eyebrows keep where they are).
    void resetAtTouchEnd();

    BrainTopView& view() const { return m_view; }

private:
    void calm();

    BrainTopView& m_view;
};
