/*
 * Switches the patient between a bothered and a normal face by moving and scaling parts of the
 * shared brain view. Offsets are given from each part's rest position, so ExpressionStop can undo
 * ExpressionStart without any state kept here.
 */
#include "Classes/phases/phase4/PestFaces.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/BrainTopView.h"

void PestFaces::ExpressionStart()
{
    m_view.showBothered(true);
    float fx = layoutFx();
    m_view.moveFromRest(BrainTopView::LeftEyebrow, {5 * fx, 0}, 0.2f);
    m_view.part(BrainTopView::LeftEyebrow)->runAction(QelScaleTo::applyScale(0.2f, fx * 0.8f));
    m_view.moveFromRest(BrainTopView::RightEyebrow, {-5 * fx, 0}, 0.2f);
    m_view.part(BrainTopView::RightEyebrow)->runAction(QelScaleTo::applyScale(0.2f, fx * 0.8f));
    engine::Vec2 up{0, 10 * layoutFy()};
    for (BrainTopView::Part part : {BrainTopView::Nose, BrainTopView::LeftEar, BrainTopView::RightEar})
        m_view.moveFromRest(part, up, 0.2f);
}

void PestFaces::ExpressionStop()
{
    m_view.showBothered(false);
    float s = layoutScale();
    for (BrainTopView::Part brow : {BrainTopView::LeftEyebrow, BrainTopView::RightEyebrow})
    {
        m_view.placeAtRest(brow);
        m_view.part(brow)->runAction(QelScaleTo::applyScale(0.2f, s));
    }
    // A zero offset means the rest position itself, so these parts slide back in 0.2 s, while the
    // brows above animate just their scale.
    for (BrainTopView::Part part : {BrainTopView::Nose, BrainTopView::LeftEar, BrainTopView::RightEar})
        m_view.moveFromRest(part, {0, 0}, 0.2f);
}
