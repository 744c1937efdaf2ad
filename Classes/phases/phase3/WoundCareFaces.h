#pragma once

class BrainTopView;

/// The faces of the wound-care scene, made of the brain-top view's few changes. The eyebrows keep
/// their place in all of them; the nose and ears are pulled in and let go.
class WoundCareFaces
{
public:
    explicit WoundCareFaces(BrainTopView& view) : m_view(view) {}

    void ExpressionStart();
    void CottonExpression();
    void ExpressionStop();

    BrainTopView& view() const { return m_view; }

private:
    /// After 0.2 s the nose sinks by 5 and each ear by 10 (window points), in 0.2 s.
    void pullNoseAndEars();

    BrainTopView& m_view;
};
