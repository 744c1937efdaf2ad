#pragma once

class BrainTopView;

/// What the wound-care tools ask of their scene beyond ToolHost: each tool puts the others away by
/// name when it comes out, the x-ray's brain view can be called off, and the head pulls its faces.
class WoundCare
{
public:
    virtual ~WoundCare() = default;

    virtual void droperHide() = 0;
    virtual void baindaidHide() = 0;
    virtual void cottonHide() = 0;
    virtual void xrayHide() = 0;
    /// Hides the x-ray brain view and tells a pending brain display that another tool came out.
    virtual void cancelXrayView() = 0;

    /// Bothered face and eyebrows; nose and ears pulled in (a bandaid pressed on, a drop falling).
    virtual void ExpressionStart() = 0;
    /// Bothered face only, with the same pull (the cotton's first touch).
    virtual void CottonExpression() = 0;
    /// Normal face; nose and ears glide back.
    virtual void ExpressionStop() = 0;

    virtual BrainTopView& brainTop() = 0;
};
