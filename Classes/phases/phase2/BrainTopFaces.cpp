/*
 * Turns the tools' events into movements of the head's parts in BrainTopView. Shifts are given as
 * offsets from a part's rest position, so a zero offset is the way back. The class does not record
 * which reaction is running: a caller of ExpressionStart has to call ExpressionStop, because
 * resetAtTouchEnd leaves the eyebrows shifted and shrunk.
 */
#include "Classes/phases/phase2/BrainTopFaces.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/ToolParts.h"

namespace
{

constexpr float kFaceSeconds = 0.2f;

/// The parts that jerk with the sting and lift in the wind.
const BrainTopView::Part kNoseAndEars[] = {BrainTopView::Nose, BrainTopView::LeftEar, BrainTopView::RightEar};

} // namespace

void BrainTopFaces::bothered()
{
    m_view.showBothered(true);
}

void BrainTopFaces::calm()
{
    m_view.showBothered(false);
}

void BrainTopFaces::flutterHair()
{
    // The frame list climbs from 1 to 6 and returns to 1, so the repeating flutter closes without
    // a jump.
    m_view.flutterHair({1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1});
    for (BrainTopView::Part part : kNoseAndEars)
        m_view.moveFromRest(part, designOffset(0, 5), kFaceSeconds);
}

void BrainTopFaces::ExpressionStart()
{
    bothered();
    float s = layoutScale();
    // The eyebrows' shift is in window points, unscaled.
    const engine::Vec2 squeeze{10, 0};
    m_view.moveFromRest(BrainTopView::LeftEyebrow, squeeze, kFaceSeconds, kFaceSeconds);
    m_view.moveFromRest(BrainTopView::RightEyebrow, engine::Vec2() - squeeze, kFaceSeconds, kFaceSeconds);
    // The eyebrows wait 0.2 s and then shrink to 70 percent of the layout scale: at a scale of 1.5
    // they end at 1.05.
    for (BrainTopView::Part brow : {BrainTopView::LeftEyebrow, BrainTopView::RightEyebrow})
        m_view.part(brow)->runAction(QelSequence::applySequence(
            QelDelayTime::applyDelayTime(kFaceSeconds), QelScaleTo::applyScale(kFaceSeconds, s * 0.7f), nullptr));
    for (BrainTopView::Part part : kNoseAndEars)
        m_view.moveFromRest(part, designOffset(10, 10), kFaceSeconds, kFaceSeconds);
}

void BrainTopFaces::ExpressionStop()
{
    calm();
    float s = layoutScale();
    for (BrainTopView::Part brow : {BrainTopView::LeftEyebrow, BrainTopView::RightEyebrow})
    {
        m_view.moveFromRest(brow, engine::Vec2(), kFaceSeconds);
        // Undoes the shrink of ExpressionStart; the move back to rest concerns the position only.
        m_view.part(brow)->runAction(QelScaleTo::applyScale(kFaceSeconds, s));
    }
    for (BrainTopView::Part part : kNoseAndEars)
        m_view.moveFromRest(part, engine::Vec2(), kFaceSeconds);
}

void BrainTopFaces::resetAtTouchEnd()
{
    calm();
    m_view.part(BrainTopView::Hair)->stopAllActions();
    for (BrainTopView::Part part : kNoseAndEars)
        m_view.placeAtRest(part);
}
