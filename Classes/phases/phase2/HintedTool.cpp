/*
 * Gives the phase 2 tools a common hint card, bag return and completion burst. createHint has to
 * run before showHint or hideHint, which slide the card it stores in m_hint.
 */
#include "Classes/phases/phase2/HintedTool.h"

#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/phases/phase2/BrainTopFaces.h"
#include "Classes/phases/phase2/CleaningState.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/HintCard.h"
#include "Classes/treatment/ToolContext.h"
#include "engine/scene/Layer.h"

void HintedTool::createHint()
{
    m_hint = hintCard(m_context.toolLayer(), m_hintPicture, 3);
}

void HintedTool::showHint(float seconds)
{
    slideHint(m_hint, true, seconds);
}

void HintedTool::hideHint(float seconds)
{
    slideHint(m_hint, false, seconds);
}

void HintedTool::backInBag()
{
    m_context.showToolInSlot(m_slot);
    bagJelly(m_context.bagToolPicture(m_slot));
}

void HintedTool::starsAtBrain()
{
    // Stored in the shared state, so the newest burst of any tool replaces the one before.
    m_cleaning.starsParticle = m_faces.view().burstStarsAtBrain(m_context.toolLayer());
}
