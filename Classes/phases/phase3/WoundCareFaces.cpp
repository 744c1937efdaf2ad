/*
 * Switches the brain-top view between bothered and normal faces: both bothered variants share one
 * pull on the nose and ears, and the stop call undoes either of them.
 */
#include "Classes/phases/phase3/WoundCareFaces.h"

#include "Classes/kit/QelImage.h"
#include "Classes/treatment/BrainTopView.h"
#include "Classes/treatment/ToolParts.h"

void WoundCareFaces::ExpressionStart()
{
    m_view.showBothered(true);
    m_view.part(BrainTopView::LeftEyebrow)->stopAllActions();
    m_view.part(BrainTopView::RightEyebrow)->stopAllActions();
    pullNoseAndEars();
}

void WoundCareFaces::CottonExpression()
{
    // The eyebrows are left alone: the cotton makes them twitch.
    m_view.showBotheredFace(true);
    pullNoseAndEars();
}

void WoundCareFaces::ExpressionStop()
{
    m_view.showBothered(false);
    m_view.part(BrainTopView::LeftEyebrow)->stopAllActions();
    m_view.part(BrainTopView::RightEyebrow)->stopAllActions();
    // Offsets count from each part's rest place, so {0, 0} brings it home whichever expression ran
    // before, and repeated starts do not add up to a deeper pull.
    for (BrainTopView::Part part : {BrainTopView::Nose, BrainTopView::LeftEar, BrainTopView::RightEar})
        m_view.moveFromRest(part, {0, 0}, 0.2f);
}

void WoundCareFaces::pullNoseAndEars()
{
    m_view.moveFromRest(BrainTopView::Nose, designOffset(0, -5), 0.2f, 0.2f);
    m_view.moveFromRest(BrainTopView::LeftEar, designOffset(0, -10), 0.2f, 0.2f);
    m_view.moveFromRest(BrainTopView::RightEar, designOffset(0, -10), 0.2f, 0.2f);
}
