/*
 * Forwards a tool's requests to the scene's settings panel, bag and board, and records finished
 * treatments. Bag, board and celebration are tested before use; the panel and scene layer are not,
 * so both must exist. Treatment state lives in the shared Injury_Complete table, not in the
 * context.
 */
#include "Classes/treatment/ToolContext.h"

#include "Classes/kit/QelImage.h"
#include "Classes/state/GameState.h"
#include "Classes/treatment/Celebration.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/InjuryBoard.h"
#include "Classes/treatment/MedicalBag.h"
#include "Classes/treatment/SettingsPanel.h"
#include "engine/scene/Layer.h"

#include <iterator>

ToolContext::ToolContext(engine::Layer* layer, engine::Node* patientLayer, SettingsPanel* panel, MedicalBag* bag)
    : m_layer(layer), m_patientLayer(patientLayer), m_panel(panel), m_bag(bag)
{
}

void ToolContext::menuHidden(bool hide) const
{
    m_panel->menuHidden(hide);
}

void ToolContext::setToolTouches(bool enabled) const
{
    m_layer->setTouchEnabled(enabled);
}

void ToolContext::moveBoardAway() const
{
    if (m_board)
        m_board->moveBoardAway();
}

void ToolContext::placeBoardBack() const
{
    if (m_board)
        m_board->placeBoardBack();
}

void ToolContext::bringBoardBack() const
{
    if (m_board)
        m_board->bringBoardBack();
}

QelImage* ToolContext::bagToolPicture(int slot) const
{
    return m_bag ? m_bag->bagToolPicture(slot) : nullptr;
}

void ToolContext::showSlotEmpty(int slot) const
{
    if (m_bag)
        m_bag->showSlotEmpty(slot);
}

void ToolContext::showToolInSlot(int slot) const
{
    if (m_bag)
        m_bag->showToolInSlot(slot);
}

// Without a bag the whole call is skipped, touches and hook included. The hook runs last, so it
// finds touches on and the picture back in its slot.
void ToolContext::putToolBack(int slot) const
{
    if (!m_bag)
        return;
    setToolTouches(true);
    menuHidden(false);
    m_bag->showToolInSlot(slot);
    bagJelly(m_bag->bagToolPicture(slot));
    if (m_toolBack)
        m_toolBack();
}

void ToolContext::completeTreatment(int boardIndex, float particleDelaySeconds) const
{
    // The pulse comes before the early returns, so a repeated treatment still pulses the board.
    if (m_board)
        m_board->pulseSoon(particleDelaySeconds);
    // The range test stands first so that the table is not read outside its bounds.
    if (boardIndex < 0 || boardIndex >= static_cast<int>(std::size(Injury_Complete)) || Injury_Complete[boardIndex])
        return;
    Injury_Complete[boardIndex] = true;
    // Only the tick that completes the scene celebrates: a treatment done again ticks nothing new.
    if (boardIndex < m_firstEntry || boardIndex >= m_firstEntry + m_entryCount)
        return;
    // With first entry 4 and count 3, ticking 5 celebrates only if 4 and 6 are already set. A
    // count of 0 never gets this far.
    for (int k = m_firstEntry; k < m_firstEntry + m_entryCount; ++k)
        if (!Injury_Complete[k])
            return;
    celebrateSceneDone();
}

void ToolContext::celebrateSceneDone() const
{
    if (m_celebration)
        m_celebration->celebrate();
}
