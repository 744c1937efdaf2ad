#pragma once

class BrainTopView;

/// The two faces of the germs-and-thorns scene: bothered while a germ or a thorn is pulled, and
/// normal again.
class PestFaces
{
public:
    explicit PestFaces(BrainTopView& view) : m_view(view) {}

    /// The brows draw together and shrink a little; nose and ears pull up.
    void ExpressionStart();
    void ExpressionStop();

private:
    BrainTopView& m_view;
};
