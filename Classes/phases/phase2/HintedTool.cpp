#include "Classes/phases/phase2/HintedTool.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase2/BrainTopFaces.h"
#include "Classes/phases/phase2/CleaningState.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolHost.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/scene/Layer.h"

namespace
{

const engine::Vec2 kHintOut{1000, 90};
const engine::Vec2 kHintIn{675, 90};

} // namespace

void HintedTool::createHint()
{
    m_hint = windowScaledPicture(m_host.toolLayer(), m_hintPicture, kHintOut, 3);
}

void HintedTool::showHint(float seconds)
{
    m_hint->stopAllActions();
    m_hint->runAction(moveToDesign(seconds, kHintIn));
}

void HintedTool::hideHint(float seconds)
{
    m_hint->stopAllActions();
    m_hint->runAction(moveToDesign(seconds, kHintOut));
}

void HintedTool::backInBag()
{
    m_host.showToolInSlot(m_slot);
    if (QelImage* picture = m_host.bagToolPicture(m_slot))
        QelActionEffects::QelEntryAction(picture, 0.3f, 0.2f, Jelly);
}

void HintedTool::starsAtBrain()
{
    m_cleaning.burstStars(m_host.toolLayer(), m_faces.view().part(BrainTopView::Brain)->getPosition());
}
